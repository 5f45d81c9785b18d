#include "actions/crash_logs.h"

#include "base/file.h"
#include "base/forgive.h"
#include "host/translation.h"
#include "lists/crash_logs.h"

namespace rediri {
namespace {

/// Deletes those that can be deleted, and answers whether that was all of them.
bool deleteCrashLogs()
{
    bool allDeleted = true;
    for (const std::string& path : findCrashLogs()) {
        if (!forgive([&] { removeFile(path); }))
            allDeleted = false;
    }
    return allDeleted;
}

} // namespace

void askToDeleteCrashLogs(Panel& panel)
{
    devcras(panel);
    const std::size_t count = panel.craslogs.get().size();
    if (count == 0) {
        panel.session().showInformation(noCrashLogsText());
        return;
    }
    panel.session().ask(panel.method("cbborralogs"),
                        _("Delete crashlogs") + " " + std::to_string(count) + " " + _("file(s)") +
                            ":\n" + crashLogPattern + "\n" +
                            _("You are sure to delete .log files?"));
}

void cbborralogs(Panel& panel, bool answer)
{
    if (!answer)
        return;

    const bool allDeleted = forgive(&deleteCrashLogs).value_or(false);

    const std::string subject = _("Delete crashlogs") + ":\n" + crashLogPattern + "\n";
    const host::Session session = panel.session();
    const host::Screen box = allDeleted ? session.showInformation(subject + _("Have been deleted!"))
                                        : session.showError(subject + _("Could not be deleted!"));
    box.setTitle(_("Del crashlogs"));
}

} // namespace rediri
