#pragma once

#include "base/value.h"

#include <string>

// The host's settings. Reading one that this host lacks fails.
namespace rediri::host {

enum class Setting {
    RecordingFolder,
    InstantRecordingFolder,
    NameServerMode,
    Language,
    Skin,
    UseMovieCentre,
    VideoPort,
    /// That of the video port in use.
    VideoMode,
    /// That of the video mode in use.
    VideoRate,
    Aspect,
    Deinterlace,
    DolbyDigital,
    Dts,
    Aac,
    OtherAudio,
    DolbyDigitalMode,
    AudioPrebuffer,
    VideoPrebuffer,
};

Value settingValue(Setting setting);

/// The text form of the value.
std::string settingText(Setting setting);

/// The value as the runtime turns it into a whole number: a flag is 0 or 1, a text must spell one.
Integer settingNumber(Setting setting);

bool settingIsOn(Setting setting);

} // namespace rediri::host
