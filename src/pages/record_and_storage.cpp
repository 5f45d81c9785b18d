#include "pages/pages.h"

#include "host/settings.h"
#include "host/translation.h"
#include "lists/detail_list.h"
#include "probes/recordings.h"

namespace rediri {
namespace {

/// The text shares its place with the detail list, and starts below that list's first row.
constexpr auto belowFirstRow = "\n\n\n\n\n";

} // namespace

PageContent recordPage(Panel& panel)
{
    if (grabando(panel))
        return {.texto = belowFirstRow + accionlista(panel) + "\n", .actualizar = true};

    using host::Setting;
    std::string texto = "\n" + _("No records in progress") + "\n\n";
    texto += _("Records path") + ": " + host::settingText(Setting::RecordingFolder) + "\n";
    texto += _("Instant Records path") + ": " + host::settingText(Setting::InstantRecordingFolder);
    return {.texto = texto + "\n"};
}

PageContent storagePage(Panel& panel)
{
    accionlista(panel);
    return {.texto = std::string{belowFirstRow} + " "};
}

} // namespace rediri
