#pragma once

#include "base/value.h"

#include <string>
#include <string_view>
#include <vector>

// What the host knows of its hardware, its firmware image and its files.
namespace rediri::host {

/// The texts that the host has ready.
enum class Fact {
    MachineBrand,
    MachineName,
    MachineBuild,
    OeVersion,
    Distribution,
    ImageVersion,
    ImageBuild,
    DriverDate,
    HostRevision,
    KernelVersion,
    GStreamerVersion,
    PythonVersion,
    HostDate,
    FlashDate,
    UpdateDate,
};

std::string fact(Fact which);

std::string deviceName();
std::string chipset();
std::string processor();
std::string processorSpeed();
std::string processorCores();
/// Absent where there is no front processor. Fails on a host that cannot tell.
Value frontProcessorVersion();
bool usesBetaFeeds();

bool canMultiBoot();

struct BootSlot {
    std::string slot;
    std::string mode;
};

BootSlot currentBootSlot();

struct DesktopSize {
    Value width;
    Value height;
};

DesktopSize desktopSize();

struct Partition {
    std::string description;
    std::string mountPoint;
};

std::vector<Partition> mountedPartitions();

bool fileExists(std::string_view path);
bool fileContains(std::string_view path, std::string_view text);

} // namespace rediri::host
