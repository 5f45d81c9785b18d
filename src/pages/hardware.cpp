#include "pages/pages.h"

#include "base/forgive.h"
#include "host/menu_plugin.h"
#include "host/system.h"
#include "host/translation.h"
#include "probes/runner.h"

namespace rediri {

PageContent hardwarePage(Panel& /*panel*/)
{
    const auto model = forgive([] { return host::modelName(); });
    const std::string modelLine = _("Model") + " " + (model ? *model : host::deviceName()) + "\n";
    return {.texto = modelLine + cargaosinfo("cat /proc/cpuinfo")};
}

} // namespace rediri
