#include "probes/temperature.h"

#include "base/file.h"
#include "base/forgive.h"
#include "base/number.h"
#include "base/text.h"
#include "host/system.h"
#include "host/translation.h"

namespace rediri {
namespace {

constexpr auto thermalZone = "/sys/class/thermal/thermal_zone0/temp";

/// The content of the first of these files that exists.
std::string readSensor(std::initializer_list<const char*> paths)
{
    for (const char* path : paths) {
        if (exists(path))
            return readText(path);
    }
    return {};
}

Integer readingOf(std::string_view content)
{
    return content.empty() ? 0 : parseInteger(without(content, "\n"));
}

std::string degreesText(const std::string& label, std::string_view content)
{
    if (readingOf(content) <= 0)
        return {};
    return label + ": " + without(without(content, "\n"), " ") + "ºC";
}

std::string millidegreesText(const std::string& label, std::string_view content)
{
    const Integer millidegrees = readingOf(content);
    if (millidegrees <= 0)
        return {};
    return label + ": " + fixedText(static_cast<double>(millidegrees) / 1000, 1) + "ºC";
}

} // namespace

std::string getTemperatura()
{
    std::string text;
    // The sensor content in hand.
    std::string tempinfo;
    forgive([&] {
        tempinfo = readSensor({"/proc/stb/sensors/temp0/value", "/proc/stb/fp/temp_sensor"});
        text += degreesText(_("System"), tempinfo);
        tempinfo.clear();
        tempinfo = readSensor({"/proc/stb/fp/temp_sensor_avs"});
        text += degreesText(_("Processor"), tempinfo);
    });

    // The kernel's zone stands in for the processor's sensor, unless a sensor talked nonsense.
    if (tempinfo.empty() && host::fileExists(thermalZone))
        forgive([&] { text += millidegreesText(_("CPU"), readText(thermalZone)); });
    return text;
}

} // namespace rediri
