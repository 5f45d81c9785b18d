#include "plugin/launcher.h"

#include "host/runtime.h"
#include "host/translation.h"
#include "plugin/construction.h"
#include "probes/recordings.h"

namespace rediri {
namespace {

void openPanel(Launcher& launcher, host::Keywords arguments)
{
    launcher.session().open(launcher.method("vueltapantalla"), host::own("rediRiTexto"), arguments);
}

} // namespace

void constructLauncher(Launcher& launcher, const host::Session& session,
                       const host::ServiceReference& infoservice)
{
    launcher.setSession(session);
    launcher.textoinfo.set(host::Label::create(_("Wait...")));
    launcher.initialise(session);

    launcher.inicio.set(Page::Tuning);
    launcher.infoservice.set(infoservice);
    launcher.iniciado.set(false);
    launcher.setupActions.set(
        host::ActionMap::create({"WizardActions"}, {{"back", launcher.closer()}}, keyPriority));
    launcher.onShow(launcher.method("cargapantalla"));
}

void cargapantalla(Launcher& launcher)
{
    const host::ServiceReference service = launcher.infoservice.get();
    const Page start =
        grabando(launcher) && !service.isSet() ? Page::Record : launcher.inicio.get();
    if (launcher.iniciado.get())
        return;

    launcher.iniciado.set(true);
    openPanel(launcher, {{"inicio", start}, {"servicio", service}});
}

void vueltapantalla(Launcher& launcher, const Value& respuesta)
{
    for (int page = static_cast<int>(Page::Record); page <= static_cast<int>(Page::About); ++page) {
        if (isNumber(respuesta, page))
            return openPanel(launcher, {{"inicio", page}});
    }
    launcher.close();
}

void exitLauncher(Launcher& launcher)
{
    launcher.close();
}

} // namespace rediri
