#include "pages/pages.h"

#include "base/forgive.h"
#include "base/table.h"
#include "base/text.h"
#include "fixed_values.h"
#include "host/settings.h"
#include "host/system.h"
#include "host/translation.h"
#include "probes/runner.h"

#include <array>

namespace rediri {
namespace {

using host::Setting;
using Names = std::array<const char*, 2>;

/// The names of the audio formats.
constexpr Names modosaudio{"PCM", "RAW"};
/// The names of the Dolby digital modes.
constexpr Names modosdolby{"Line Mode", "RF Mode"};

std::string port(Setting setting)
{
    // The port's name.
    const std::string valorvideo = host::settingText(setting);
    return valorvideo == "DVI" ? "DVI-HDMI" : valorvideo;
}

/// The name that the setting's number picks. A negative number counts from the end.
template <const Names& names>
std::string oneOf(Setting setting)
{
    const Integer number = host::settingNumber(setting);
    return itemAt(names, number < 0 ? number + std::ssize(names) : number);
}

struct Line {
    const char* label;
    Setting setting;
    std::string (*word)(Setting);
    const char* ending;
    /// It is left out along with the line before it.
    bool needsPrevious = false;
};

constexpr auto settingLines = std::to_array<Line>({
    {N_("Video Mode"), Setting::VideoPort, port, "\n"},
    {N_("Resolution"), Setting::VideoMode, host::settingText, "\n"},
    {N_("Refresh Rate"), Setting::VideoRate, host::settingText, "\n"},
    {N_("Aspect ratio"), Setting::Aspect, host::settingText, "\n"},
    {N_("Deinterlace"), Setting::Deinterlace, host::settingText, "\n\n"},
    {N_("Dolby digital"), Setting::DolbyDigital, oneOf<modosaudio>, "\n"},
    {N_("DTS"), Setting::Dts, oneOf<modosaudio>, "\n"},
    {N_("AAC"), Setting::Aac, oneOf<modosaudio>, "\n"},
    {N_("Other"), Setting::OtherAudio, oneOf<modosaudio>, "\n"},
    {N_("Dolby digital mode"), Setting::DolbyDigitalMode, oneOf<modosdolby>, "\n\n"},
    {N_("Audio Prebuffering   (ms)"), Setting::AudioPrebuffer, host::settingText, "\n"},
    {N_("Video Prebuffering   (ms)"), Setting::VideoPrebuffer, host::settingText, "\n\n", true},
});

std::string lineText(const Line& line)
{
    return _(line.label) + ": " + line.word(line.setting) + line.ending;
}

void appendSkin(std::string& texto)
{
    // The name of the skin's folder.
    const std::string nomskin = without(host::settingText(Setting::Skin), "/skin.xml");
    texto += "\n" + _("Skin") + ": " + nomskin + "\n";

    const std::string description = "/share/enigma2/" + nomskin + "/skin.info";
    if (host::fileExists(description)) {
        texto += std::string(73, '-') + "\n" +
                 replaced(fileText(description),
                          {{"kelmoTeam", "norvex"}, {fixed::formerDomain, fixed::supportHost}});
    }
}

} // namespace

PageContent displayPage(Panel& /*panel*/)
{
    std::string texto;
    bool shown = true;
    for (const Line& line : settingLines) {
        if (shown || !line.needsPrevious)
            shown = forgive([&] { texto += lineText(line); });
    }
    forgive([&] { appendSkin(texto); });
    return {.texto = texto + "\n"};
}

} // namespace rediri
