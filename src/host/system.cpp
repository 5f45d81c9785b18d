#include "host/system.h"

#include "base/table.h"
#include "host/dynamic.h"

#include <array>
#include <stdexcept>

namespace rediri::host {
namespace {

constexpr auto factSources = std::to_array<std::pair<Fact, const char*>>({
    {Fact::MachineBrand, "getMachineBrand"},
    {Fact::MachineName, "getMachineName"},
    {Fact::MachineBuild, "getMachineBuild"},
    {Fact::OeVersion, "getOEVersion"},
    {Fact::Distribution, "getImageDistro"},
    {Fact::ImageVersion, "getImageVersion"},
    {Fact::ImageBuild, "getImageBuild"},
    {Fact::DriverDate, "getDriverDate"},
    {Fact::HostRevision, "getE2Rev"},
    {Fact::KernelVersion, "about.getKernelVersionString"},
    {Fact::GStreamerVersion, "about.getGStreamerVersionString"},
    {Fact::PythonVersion, "about.getPythonVersionString"},
    {Fact::HostDate, "about.getEnigmaDateString"},
    {Fact::FlashDate, "about.getFlashDateString"},
    {Fact::UpdateDate, "about.getUpdateDateString"},
});

Dynamic boxInfo(const char* key)
{
    return global("BoxInfo.getItem")(key);
}

} // namespace

std::string fact(Fact which)
{
    return global(lookUp(factSources, which))().text();
}

std::string deviceName()
{
    return global("HardwareInfo")().attr("get_device_name")().text();
}

std::string chipset()
{
    return boxInfo("ChipsetString").text();
}

std::string processor()
{
    return global("about.getCPUString")().textForm();
}

std::string processorSpeed()
{
    // Some images answer with the text, others with a number and the text.
    const Dynamic speed = global("about.getCPUSpeedString")();
    return speed.isText() ? speed.text() : speed[1].text();
}

std::string processorCores()
{
    return global("about.getCpuCoresString")().textForm();
}

Value frontProcessorVersion()
{
    return global("getFPVersion")().value();
}

bool usesBetaFeeds()
{
    return boxInfo("feedsurl").holds("beta");
}

bool canMultiBoot()
{
    return boxInfo("canMultiBoot").truth();
}

BootSlot currentBootSlot()
{
    const std::vector<Object> answer =
        imported("Tools.MultiBoot", "MultiBoot").attr("getCurrentSlotAndBootCodes")().items();
    if (answer.size() != 2)
        throw std::invalid_argument{"expected a slot and a boot code"};
    return {answer[0].text(), answer[1].textForm()};
}

DesktopSize desktopSize()
{
    const Dynamic size = global("getDesktop")(0).attr("size")();
    return {size.attr("width")().value(), size.attr("height")().value()};
}

std::vector<Partition> mountedPartitions()
{
    std::vector<Partition> partitions;
    for (const Object& partition : global("harddiskmanager.getMountedPartitions")().items()) {
        partitions.push_back({member(partition, "description").textForm(),
                              member(partition, "mountpoint").textForm()});
    }
    return partitions;
}

bool fileExists(std::string_view path)
{
    return global("fileExists")(path).truth();
}

bool fileContains(std::string_view path, std::string_view text)
{
    return global("fileContains")(path, text).truth();
}

} // namespace rediri::host
