#include "pages/pages.h"

#include "host/translation.h"
#include "probes/description.h"
#include "probes/runner.h"

namespace rediri {

PageContent operatingSystemPage(Panel& /*panel*/)
{
    std::string texto = _("Operating system") + ":\n" + cargaosinfo("cat /proc/version") + "\n";
    texto += getPliInfo() + "\n";
    texto += _("Date/Time") + ": " + cargaosinfo("date") + "\n";
    texto += _("Up time") + ":\n " + cargaosinfo("uptime");
    return {.texto = texto, .actualizar = true};
}

} // namespace rediri
