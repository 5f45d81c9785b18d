#include "lists/tuner_rows.h"

#include "base/table.h"
#include "base/text.h"
#include "base/unicode.h"
#include "host/translation.h"
#include "probes/formatters.h"

#include <array>
#include <span>
#include <stdexcept>
#include <utility>

namespace rediri {
namespace {

using host::Tuning;

Value asGiven(const Value& value)
{
    return value;
}

Value letter(const Value& tunerNumber)
{
    const Integer code = sum('A', std::get<Integer>(tunerNumber));
    if (!std::in_range<std::uint32_t>(code))
        throw std::invalid_argument{"not a tuner number"};
    return character(static_cast<char32_t>(code));
}

double megahertz(const Value& frequency)
{
    return parseReal(replaced(textForm(frequency), {{",", "."}, {" MHz", ""}, {" ", ""}}));
}

Value inBothUnits(const Value& frequency)
{
    return std::to_string(rounded(megahertz(frequency))) + " MHz (" +
           std::to_string(rounded(megahertz(frequency) * 1000)) + " Khz)";
}

Value uhfChannel(const Value& frequency)
{
    return textForm(devchfr(megahertz(frequency)));
}

struct Source {
    const char* label;
    Tuning key;
    ValueKind kind = TYPE_TEXT;
    Value (*word)(const Value&) = asGiven;
};

constexpr auto satellite = std::to_array<Source>({
    {"NIM", Tuning::TunerNumber, TYPE_TEXT, letter},
    {N_("Type"), Tuning::System},
    {N_("Modulation"), Tuning::Modulation},
    {N_("Frequency"), Tuning::Frequency, TYPE_VALUE_DEC},
    {N_("Symbolrate"), Tuning::SymbolRate, TYPE_VALUE_DEC},
    {N_("Polarization"), Tuning::Polarization},
    {N_("Inversion"), Tuning::Inversion},
    {N_("FEC inner"), Tuning::FecInner},
    {N_("Pilot"), Tuning::Pilot},
    {N_("Rolloff"), Tuning::Rolloff},
});

constexpr auto cable = std::to_array<Source>({
    {"NIM", Tuning::TunerNumber, TYPE_TEXT, letter},
    {N_("Type"), Tuning::TunerType},
    {N_("Frequency"), Tuning::Frequency, TYPE_VALUE_DEC},
    {N_("Symbolrate"), Tuning::SymbolRate, TYPE_VALUE_DEC},
    {N_("Modulation"), Tuning::Modulation},
    {N_("Inversion"), Tuning::Inversion},
    {N_("FEC inner"), Tuning::FecInner},
});

constexpr auto terrestrial = std::to_array<Source>({
    {"NIM", Tuning::TunerNumber, TYPE_TEXT, letter},
    {N_("Type"), Tuning::TunerType},
    {N_("Frequency"), Tuning::Frequency, TYPE_VALUE_DEC, inBothUnits},
    {N_("Channel"), Tuning::Frequency, TYPE_VALUE_DEC, uhfChannel},
    {N_("Inversion"), Tuning::Inversion},
    {N_("Bandwidth"), Tuning::Bandwidth, TYPE_VALUE_DEC},
    {N_("CodeRateLP"), Tuning::CodeRateLp},
    {N_("CodeRateHP"), Tuning::CodeRateHp},
    {N_("Constellation"), Tuning::Constellation},
    {N_("Transmission Mode"), Tuning::TransmissionMode},
    {N_("Guard Interval"), Tuning::GuardInterval},
    {N_("Hierarchy Inform."), Tuning::Hierarchy},
});

constexpr auto families = std::to_array<std::pair<std::string_view, std::span<const Source>>>({
    {"DVB-S", satellite},
    {"DVB-C", cable},
    {"DVB-T", terrestrial},
    {"DVB-T2", terrestrial},
});

/// Only DVB-S2 has these.
bool isOptional(Tuning key)
{
    return key == Tuning::Pilot || key == Tuning::Rolloff;
}

} // namespace

std::vector<TunerRow> tunerRows(const Value& tunerType, const host::Transponder& readable)
{
    const auto* family = findIn(families, textForm(tunerType));
    if (!family)
        return {};

    std::vector<TunerRow> rows;
    for (const auto& [label, key, kind, word] : *family) {
        const bool absent = isOptional(key) && !findIn(readable, key);
        rows.push_back({label, absent ? Value{} : word(lookUp(readable, key)), kind});
    }
    return rows;
}

} // namespace rediri
