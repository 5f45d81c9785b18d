#include "pages/tuning_details.h"

#include "base/text.h"
#include "host/translation.h"
#include "lists/lookups.h"
#include "lists/satellites.h"

#include <algorithm>
#include <array>

namespace rediri {
namespace {

using host::ServiceItem;

/// The host's aspect codes of a 4:3 picture.
constexpr auto narrowAspects = std::to_array<Integer>({1, 2, 5, 6, 9, 10, 13, 14});

struct Identifier {
    const char* label;
    ServiceItem item;
    const char* separator;
};

constexpr auto identifiers = std::to_array<Identifier>({
    {"VideoPID", ServiceItem::VideoPid, " :: "},
    {"AudioPID", ServiceItem::AudioPid, "\n"},
    {"PCRPID", ServiceItem::PcrPid, " :: "},
    {"PMTPID", ServiceItem::PmtPid, "\n"},
    {"TXTPID", ServiceItem::TextPid, " :: "},
    {"TSID", ServiceItem::TransportStreamId, " :: "},
    {"ONID", ServiceItem::NetworkId, " :: "},
    {"SID", ServiceItem::ServiceId, " :: \n"},
});

/// The tuners that get a description line, in the order of the host's slots.
constexpr auto describedTuners = std::to_array<std::string_view>({"A", "B", "C", "D"});

std::string pictureFormat(Panel& panel)
{
    const Value aspect = getServiceInfoValue(panel, host::indexOf(ServiceItem::Aspect));
    const bool narrow =
        std::ranges::any_of(narrowAspects, [&](Integer code) { return isNumber(aspect, code); });
    return _("Videoformat") + (narrow ? "-> 4:3" : "-> 16:9");
}

std::string pictureSize(const host::ServiceInformation& info)
{
    const auto pixels = [&](ServiceItem item) {
        const Integer size = info.number(host::indexOf(item));
        return std::to_string(size != 0 ? size : -1);
    };
    return _("Videosize") + "-> " + pixels(ServiceItem::VideoWidth) + "x" +
           pixels(ServiceItem::VideoHeight);
}

std::string identifierLines(Panel& panel)
{
    std::string text;
    for (const auto& [label, item, separator] : identifiers) {
        const Value value = getServiceInfoValue(panel, host::indexOf(item));
        text += std::string{label} + "-> " + textForm(value) + separator;
    }
    return text;
}

std::string satelliteLine(Panel& panel, const host::ServiceInformation& info)
{
    const std::string orbital = getOrbitalPosition(info);
    const std::string satName = panel.satNames->find(orbital).value_or(orbital);
    if (satName.empty())
        return {};
    return _("Service") + "-> " + satName +
           (contains(satName, orbital) ? "" : " (" + orbital + ")") + "\n";
}

std::optional<std::string> tunerDescription(const Value& letter,
                                            const std::vector<std::string>& nims)
{
    for (std::size_t slot = 0; slot < std::min(nims.size(), describedTuners.size()); ++slot) {
        if (isText(letter, describedTuners.at(slot)))
            return nims[slot];
    }
    return std::nullopt;
}

std::string parameterText(const Value& value)
{
    return isAbsent(value) ? _("None") : translatedName(textForm(value));
}

} // namespace

void appendTuningDetails(Panel& panel, std::string& texto)
{
    const host::ServiceInformation info = panel.info.get().value();
    texto += pictureFormat(panel);
    texto += " :: " + pictureSize(info) + "\n";
    texto += identifierLines(panel);

    const std::vector<TunerRow> rows = getFEData(panel.feinfo.get().value().tunerData());
    const std::vector<std::string> nims = host::tunerDescriptions();
    texto += "\n";

    const std::string satellite = satelliteLine(panel, info);
    for (const TunerRow& row : rows) {
        if (&row != &rows.front())
            texto += _(row.label) + "-> " + parameterText(row.value) + "\n";
        else if (const auto tuner = tunerDescription(row.value, nims))
            texto += *tuner + "\n" + satellite;
    }
    texto += "\n" + _("Press [BLUE] for floating window signal/quality/ber");
}

} // namespace rediri
