#include "pages/pages.h"

#include "base/forgive.h"
#include "base/text.h"
#include "host/translation.h"
#include "lists/lookups.h"
#include "pages/tuning_details.h"
#include "probes/channel.h"
#include "probes/formatters.h"

namespace rediri {
namespace {

bool isPlayback(std::string_view reference)
{
    return reference.starts_with("1:0:0:0") ||
           (reference.starts_with("4097:0:0:0") && !contains(reference, "http"));
}

std::string playbackLines(const std::string& name, std::string_view reference)
{
    const std::string file =
        without(without(reference, "1:0:0:0:0:0:0:0:0:0:"), "4097:0:0:0:0:0:0:0:0:0:");
    return _("Playback") + "-> " + name + "\n" + _("File") + "-> " + file + "\n";
}

std::string referenceLine(const std::string& reference)
{
    return _("Service reference") + "-> " + reference + "\n";
}

std::string alternative(const host::ServiceReference& group)
{
    return "(" + _("Alternatives") + ") " + group.bestPlayable().toString();
}

std::string receptionLine(const host::Frontend& frontend)
{
    const auto percent = [&](host::Reception what) {
        return wholePercent(frontend.reading(what), host::Frontend::fullScale);
    };
    // The signal's quality and power, and the bit error rate.
    const Integer calidad = percent(host::Reception::Quality);
    const Integer potencia = percent(host::Reception::Power);
    const Integer terror = percent(host::Reception::BitErrorRate);

    return _("Signal quality") + " " + ponPorcen(calidad) + " :: " + _("Intensity") + " " +
           ponPorcen(potencia) + ", " + std::to_string(terror) + "% " + _("of error") + "\n\n";
}

/// Adds to `texto` piece by piece, so that it is worth showing wherever the host fails.
void describePlayingService(Panel& panel, std::string& texto)
{
    // A service that cannot even give its name has gone.
    panel.info.get().value().name();

    const host::ServiceReference reference = panel.servicio.get();
    // The channel's name.
    const std::string nomcan = withoutNameMarks(host::Service::of(reference).name());
    const Value provider = getServiceInfoValue(panel, host::indexOf(host::ServiceItem::Provider));
    texto = _("Channel") + "-> " + nomcan + " :: " + _("Provider") + "-> " +
            std::get<std::string>(provider) + "\n";

    // The reference as text.
    const std::string laref = reference.toString();
    if (isPlayback(laref)) {
        texto = playbackLines(nomcan, laref);
    } else if (isStream(laref)) {
        texto += streamLines(laref) + referenceLine(laref);
    } else {
        texto += referenceLine(reference.isGroup() ? alternative(reference) : laref);
        texto += receptionLine(panel.feinfo.get().value());
        appendTuningDetails(panel, texto);
    }
}

} // namespace

PageContent tuningPage(Panel& panel)
{
    if (const auto handedIn = panel.infoservicio.get(); handedIn.isSet())
        return {.texto = infocanal(handedIn)};

    std::string texto;
    forgive([&] { describePlayingService(panel, texto); });
    if (texto.empty())
        texto = "\n" + _("Information not avaiable");
    return {.texto = texto, .actualizar = true};
}

} // namespace rediri
