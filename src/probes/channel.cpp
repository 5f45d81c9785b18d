#include "probes/channel.h"

#include "base/forgive.h"
#include "base/table.h"
#include "base/text.h"
#include "host/translation.h"
#include "probes/formatters.h"

#include <array>
#include <map>

namespace rediri {
namespace {

using host::Tuning;

struct Topic {
    /// Topics are shown by rank, and within a rank by their translated labels.
    int rank;
    const char* label;
};

/// The transponder values that are shown.
constexpr auto conv = std::to_array<std::pair<Tuning, Topic>>({
    {Tuning::TunerType, {1, N_("Transponder Type")}},
    {Tuning::System, {2, N_("System")}},
    {Tuning::OrbitalPosition, {3, N_("Orbital Position")}},
    {Tuning::Frequency, {4, N_("Frequency")}},
    {Tuning::Bandwidth, {5, N_("Bandwidth")}},
    {Tuning::SymbolRate, {6, N_("Symbolrate")}},
    {Tuning::Polarization, {7, N_("Polarization")}},
    {Tuning::Modulation, {8, N_("Modulation")}},
    {Tuning::Inversion, {9, N_("Inversion")}},
    {Tuning::Pilot, {9, N_("Pilot")}},
    {Tuning::Rolloff, {9, N_("Rolloff")}},
    {Tuning::PlsMode, {9, N_("PLS Mode")}},
    {Tuning::FecInner, {9, N_("FEC")}},
    {Tuning::CodeRateLp, {9, N_("Coderate LP")}},
    {Tuning::CodeRateHp, {9, N_("Coderate HP")}},
    {Tuning::Constellation, {9, N_("Constellation")}},
    {Tuning::TransmissionMode, {9, N_("Transmission Mode")}},
    {Tuning::GuardInterval, {9, N_("Guard Interval")}},
    {Tuning::Hierarchy, {9, N_("Hierarchy Information")}},
});

std::string withColons(std::string_view reference)
{
    return replaced(reference, "%3a", ":");
}

std::string muxSuffix(const Value& frequency)
{
    const auto channel = forgive([&] { return devchfr(parseReal(textForm(frequency))); });
    return channel ? " (Mux " + textForm(*channel) + ")" : "";
}

std::string transponderLines(const host::Transponder& transponder)
{
    const Value* system = findIn(transponder, Tuning::System);
    // Whether the service is terrestrial.
    const bool esdvt = system && (isText(*system, "DVB-T") || isText(*system, "DVB-T2"));

    std::multimap<std::pair<int, std::string>, std::string> sorted;
    for (const auto& [key, value] : transponder) {
        const Topic* topic = findIn(conv, key);
        if (!topic || isAbsent(value))
            continue;
        const std::string suffix = esdvt && key == Tuning::Frequency ? muxSuffix(value) : "";
        sorted.emplace(std::pair{topic->rank, _(topic->label)}, textForm(value) + suffix);
    }

    std::string text;
    for (const auto& [order, value] : sorted)
        text += "\n" + before(order.second, "-> ") + "-> " + value;
    return text;
}

std::string describeStream(std::string_view reference)
{
    return "\n" + _("Channel") + "-> " + afterLast(reference, ':') + "\n" + streamLines(reference) +
           _("Service reference") + "-> " + withColons(reference) + "\n";
}

std::string describeBroadcast(const host::ServiceReference& reference)
{
    std::string text = "\n";
    forgive([&] {
        text += _("Channel") + "-> " + withoutNameMarks(host::Service::of(reference).name());
    });
    text += "\n";
    forgive([&] { text += _("Service reference") + "-> " + reference.toString(); });

    const auto converter = host::TunerDataConverter::load();
    forgive([&] {
        const auto record = host::ServiceRecord::of(reference);
        text += "\n";
        text += transponderLines(converter.readable(record.transponder(reference)));
    });
    return text;
}

} // namespace

std::string infocanal(const host::ServiceReference& servicio)
{
    // The reference as text.
    const std::string laref = forgive([&] { return servicio.toString(); }).value_or("");
    return isStream(laref) ? describeStream(laref) : describeBroadcast(servicio);
}

bool isStream(std::string_view reference)
{
    return reference.starts_with("4097:0:0:");
}

std::string streamLines(std::string_view reference)
{
    constexpr std::size_t addressField = 10;
    const std::vector<std::string> fields = split(reference, ":");

    std::string text = _("System") + "->  IPTV (Internet Protocol Television)\n";
    if (fields.size() > addressField)
        text += _("URL") + "-> " + withColons(fields[addressField]) + "\n";
    return text;
}

} // namespace rediri
