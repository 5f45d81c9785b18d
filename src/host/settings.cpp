#include "host/settings.h"

#include "base/table.h"
#include "host/dynamic.h"

#include <array>

namespace rediri::host {
namespace {

struct Place {
    const char* path;
    /// The setting whose value picks the entry, where the path leads to a table of settings.
    std::optional<Setting> key{};
};

constexpr auto places = std::to_array<std::pair<Setting, Place>>({
    {Setting::RecordingFolder, {"usage.default_path"}},
    {Setting::InstantRecordingFolder, {"usage.instantrec_path"}},
    {Setting::NameServerMode, {"usage.dnsMode"}},
    {Setting::Language, {"osd.language"}},
    {Setting::Skin, {"skin.primary_skin"}},
    {Setting::UseMovieCentre, {"misc.kelmouseemc"}},
    {Setting::VideoPort, {"av.videoport"}},
    {Setting::VideoMode, {"av.videomode", Setting::VideoPort}},
    {Setting::VideoRate, {"av.videorate", Setting::VideoMode}},
    {Setting::Aspect, {"av.aspect"}},
    {Setting::Deinterlace, {"av.deinterlace"}},
    {Setting::DolbyDigital, {"av.dolbydigital"}},
    {Setting::Dts, {"av.dts"}},
    {Setting::Aac, {"av.aac"}},
    {Setting::OtherAudio, {"av.otheraudio"}},
    {Setting::DolbyDigitalMode, {"av.dolbydigitalmode"}},
    {Setting::AudioPrebuffer, {"av.aprebuff"}},
    {Setting::VideoPrebuffer, {"av.vprebuff"}},
});

Object read(Setting setting)
{
    const Place& place = lookUp(places, setting);
    const Dynamic element = global("config").attr(place.path);
    return (place.key ? element[read(*place.key)] : element).attr("value");
}

} // namespace

Value settingValue(Setting setting)
{
    return read(setting).value();
}

std::string settingText(Setting setting)
{
    return read(setting).textForm();
}

Integer settingNumber(Setting setting)
{
    return imported("builtins", "int")(read(setting)).integer();
}

bool settingIsOn(Setting setting)
{
    return read(setting).equals(true);
}

} // namespace rediri::host
