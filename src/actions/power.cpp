#include "actions/power.h"

#include "host/translation.h"

namespace rediri {

void askToRestart(Panel& panel)
{
    panel.session().ask(panel.method("reiniciargui"), _("Restart GUI?"));
}

void askToReboot(Panel& panel)
{
    panel.session().ask(panel.method("reiniciar"), _("Reboot system?"));
}

void reiniciargui(Panel& panel, bool respuesta)
{
    if (respuesta)
        panel.session().quit(host::Quit::RestartGui);
}

void reiniciar(Panel& panel, bool respuesta)
{
    if (respuesta)
        panel.session().quit(host::Quit::Reboot);
}

} // namespace rediri
