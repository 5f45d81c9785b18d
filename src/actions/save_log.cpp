#include "actions/save_log.h"

#include "base/file.h"
#include "base/forgive.h"
#include "base/text.h"
#include "host/translation.h"
#include "probes/runner.h"

namespace rediri {
namespace {

constexpr auto logFile = "/tmp/RediRi.log";

std::string header()
{
    const auto date = forgive([] { return cargaosinfo("date"); });
    return " ******** QoInfoLog " + without(date.value_or(noInformation()), "\n") +
           "*************\n";
}

} // namespace

void saveListToFile(Panel& panel)
{
    panel.TimerActualizar->stop();

    std::string log = header();
    for (const host::Row& row : panel.listaproc->rows())
        log += row.key();

    const host::Session session = panel.session();
    if (forgive([&] { replaceFile(logFile, log); }))
        session.showInformation(_("Log File saved to") + ":\n\n" + logFile)
            .setTitle(_("Save to file"));
    else
        session.showError(_("Error by writing log file !!!")).setTitle(_("RediRi"));

    scheduleRefresh(panel);
}

} // namespace rediri
