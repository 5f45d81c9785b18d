#include "probes/description.h"

#include "base/file.h"
#include "base/forgive.h"
#include "base/text.h"
#include "base/unicode.h"
#include "host/settings.h"
#include "host/system.h"
#include "host/translation.h"
#include "host/tuner.h"

#include <algorithm>
#include <array>

namespace rediri {
namespace {

using namespace std::string_view_literals;
using host::fact;
using host::Fact;

constexpr auto chipsetFile = "/proc/stb/info/chipset";
constexpr auto bootLoaderFile = "/sys/firmware/devicetree/base/bolt/tag";

constexpr auto buildsWithoutFlashDate = std::to_array<std::string_view>({
    "vuzero4k",  "sf5008",     "et13000", "et1x000", "hd51",   "hd52",  "vusolo4k", "vuuno4k",
    "vuuno4kse", "vuultimo4k", "sf4008",  "dm820",   "dm7080", "dm900", "dm920",    "gb7252",
    "dags7252",  "vs1500",     "h7",      "xc7439",  "8100s",  "u5",    "u5pvr",
});

bool hasFlashDate()
{
    return std::ranges::count(buildsWithoutFlashDate, fact(Fact::MachineBuild)) == 0;
}

std::string bootLoader()
{
    return without(before(readText(bootLoaderFile), "\n"), "\0"sv);
}

std::string selectedImage()
{
    const auto [slot, mode] = host::currentBootSlot();
    return "  Slot " + slot + (mode.empty() ? "" : "   (Mode " + mode + ")");
}

std::string skinLine()
{
    const std::string path = host::settingText(host::Setting::Skin);
    const auto [width, height] = host::desktopSize();
    return filledIn(_("Skin: %s"), {withoutLastCharacters(path, "/skin.xml"sv.size())}) +
           filledIn(_("  (%s x %s)"), {width, height});
}

std::string dashedDate(std::string_view digits)
{
    return characters(digits, 0, 4) + "-" + characters(digits, 4, 2) + "-" +
           characters(digits, 6, 2);
}

void describeHardware(std::string& text)
{
    text += _("Model: ") + fact(Fact::MachineBrand) + " " + fact(Fact::MachineName) + " (" +
            upperCased(fact(Fact::MachineBuild)) + ")\n";
    if (exists(chipsetFile))
        text += _("Chipset: ") + host::chipset() + "\n";
    text += filledIn(_("CPU: %s"), {host::processor()}) + " (" + host::processorSpeed() + ")\n";
    text += _("Cores: ") + host::processorCores() + "\n";
    if (exists(bootLoaderFile))
        text += filledIn(_("Bootloader: %s"), {bootLoader()}) + "\n";
}

void describeImage(std::string& text)
{
    if (host::canMultiBoot())
        text += filledIn(_("Selected Image: %s"), {selectedImage()}) + "\n";
    text += _("OE: ") + fact(Fact::OeVersion) + "\n";
    text += _("Distro: ") + fact(Fact::Distribution) + "\n";
    text += _("Version: ") + fact(Fact::ImageVersion) + "\n";
    text += _("Build: ") + fact(Fact::ImageBuild) + (host::usesBetaFeeds() ? " BETA" : "") + "\n";
    if (const auto revision = secondPiece(fact(Fact::HostRevision), "+"))
        text += _("Enigma2 revision: ") + *revision + "\n";
    text += skinLine() + "\n";
    text += _("Kernel Version: ") + fact(Fact::KernelVersion) + "\n";
    text += _("Drivers: ") + dashedDate(fact(Fact::DriverDate)) + "\n";
    text += _("GStreamer: ") + without(fact(Fact::GStreamerVersion), "GStreamer") + "\n";
    text += _("Python version: ") + fact(Fact::PythonVersion) + "\n";
    text += _("Enigma: ") + fact(Fact::HostDate) + "\n";
    if (hasFlashDate())
        text += _("Installed: ") + fact(Fact::FlashDate) + "\n";
    text += _("Last Upgrade: ") + fact(Fact::UpdateDate) + "\n";
}

void describeFrontProcessor(std::string& text)
{
    const Value version = host::frontProcessorVersion();
    if (!isAbsent(version))
        text += filledIn(_("Frontprocessor version: %d"), {version}) + "\n";
}

} // namespace

std::string getPliInfo()
{
    std::string text;
    forgive([&] {
        describeHardware(text);
        describeImage(text);
    });
    forgive([&] { describeFrontProcessor(text); });

    text += "\n" + _("Detected NIMs:") + "\n";
    for (const std::string& tuner : host::tunerDescriptions())
        text += tuner + "\n";
    return text;
}

} // namespace rediri
