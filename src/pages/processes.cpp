#include "pages/pages.h"

#include "base/text.h"
#include "base/unicode.h"
#include "host/translation.h"
#include "lists/crash_logs.h"
#include "lists/process_list.h"
#include "probes/formatters.h"
#include "probes/runner.h"

namespace rediri {
namespace {

std::string firstTraceback(std::string_view log)
{
    constexpr auto header = "Traceback (most recent call last):";
    constexpr auto exitMark = "(exit code 5)";
    constexpr auto reportMark = "getResolvedKey config.plugins.crashlogautosubmit.sendAnonCrashlog";

    // The mark at which the traceback ends.
    const char* const textofin = contains(log, exitMark) ? exitMark : reportMark;
    const std::string excerpt = devStrTm(log, header, textofin);
    return characterCount(excerpt) < 10 ? _("No traceback error found!") : header + excerpt;
}

/// `ucras` is the path of the newest crash log.
std::string crashLogView(const std::optional<std::string>& ucras)
{
    if (!ucras)
        return "\n\n\n" + noCrashLogsText();

    const std::string dashes = "\n" + std::string(66, '-') + "\n";
    return "\n" + _("Crashlog file") + ":\n       " + *ucras + "\n" + dashes +
           firstTraceback(fileText(*ucras)) + dashes;
}

} // namespace

PageContent processesPage(Panel& panel)
{
    if (panel.tarea.get() == SubView::CrashLog) {
        const std::string texto = crashLogView(devcras(panel, true));
        panel.tarea.set(SubView::Normal);
        return {.texto = texto};
    }
    accionlistaproc(panel);
    return {.texto = "   ", .actualizar = true};
}

} // namespace rediri
