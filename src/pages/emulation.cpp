#include "pages/pages.h"

#include "base/file.h"
#include "base/forgive.h"
#include "base/text.h"
#include "host/system.h"
#include "host/translation.h"
#include "probes/runner.h"

#include <array>

namespace rediri {
namespace {

constexpr auto daemonList = "/etc/.BinCamd";
constexpr auto restartScript = "/etc/.CamdReStart.sh";

enum class Style { Paragraph, Indented };

struct StatusFile {
    const char* path;
    const char* heading;
    Style style;
};

constexpr auto statusFiles = std::to_array<StatusFile>({
    {"/tmp/ecm.info", N_("ECM info"), Style::Paragraph},
    {"/tmp/emm.info", N_("EMM info"), Style::Indented},
    {"/tmp/pid.info", N_("PID info"), Style::Indented},
    {"/tmp/cardinfo", N_("Card info"), Style::Indented},
});

bool isRunning(const std::string& daemon)
{
    return !forgive([&] { return outputOf({"pidof", daemon}); }).value_or("").empty();
}

std::string notRunning()
{
    return " ***" + _("Not Running") + "*** " + _("Press [YELLOW] to start");
}

std::string daemonLines(const std::vector<std::string>& daemons)
{
    if (daemons.empty())
        return _("Emulation") + notRunning();

    std::string text = without(without(_("State of CAM"), " CCAM"), " CAM") + ":";
    for (const std::string& daemon : daemons)
        text +=
            "\n    • " + daemon + (isRunning(daemon) ? " [" + _("Running") + "]" : notRunning());
    return text;
}

std::string statusBlock(const StatusFile& file)
{
    const std::string content = commandText({{"cat", file.path}});
    if (file.style == Style::Paragraph)
        return "\n\n" + _(file.heading) + ":\n" + withFewerBlanks(content) + "\n";
    return "\n" + _(file.heading) + ":\n " + content;
}

} // namespace

PageContent emulationPage(Panel& panel)
{
    const bool hasDaemonList = isRegularFile(daemonList) && isRegularFile(restartScript);
    PageContent page{.texto = daemonLines(words(hasDaemonList ? readText(daemonList) : "")),
                     .actualizar = hasDaemonList};

    for (const StatusFile& file : statusFiles) {
        if (host::fileExists(file.path)) {
            page.texto += statusBlock(file);
            page.actualizar = true;
        }
    }

    if (panel.tarea.get() != SubView::Normal)
        page.actualizar = false;
    panel.tarea.set(SubView::Normal);
    return page;
}

} // namespace rediri
