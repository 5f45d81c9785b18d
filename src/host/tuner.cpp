#include "host/tuner.h"

#include "base/table.h"
#include "host/dynamic.h"

#include <array>

namespace rediri::host {
namespace {

constexpr auto tuningKeys = std::to_array<std::pair<Tuning, std::string_view>>({
    {Tuning::TunerNumber, "tuner_number"},
    {Tuning::TunerType, "tuner_type"},
    {Tuning::System, "system"},
    {Tuning::Modulation, "modulation"},
    {Tuning::OrbitalPosition, "orbital_position"},
    {Tuning::Frequency, "frequency"},
    {Tuning::SymbolRate, "symbol_rate"},
    {Tuning::Bandwidth, "bandwidth"},
    {Tuning::Polarization, "polarization"},
    {Tuning::Inversion, "inversion"},
    {Tuning::Pilot, "pilot"},
    {Tuning::Rolloff, "rolloff"},
    {Tuning::PlsMode, "pls_mode"},
    {Tuning::FecInner, "fec_inner"},
    {Tuning::CodeRateLp, "code_rate_lp"},
    {Tuning::CodeRateHp, "code_rate_hp"},
    {Tuning::Constellation, "constellation"},
    {Tuning::TransmissionMode, "transmission_mode"},
    {Tuning::GuardInterval, "guard_interval"},
    {Tuning::Hierarchy, "hierarchy_information"},
});

constexpr auto receptionKeys = std::to_array<std::pair<Reception, const char*>>({
    {Reception::Quality, "tuner_signal_quality"},
    {Reception::Power, "tuner_signal_power"},
    {Reception::BitErrorRate, "tuner_bit_error_rate"},
});

Transponder transponderOf(const Dynamic& mapping)
{
    Transponder transponder;
    for (const Object& key : mapping.attr("keys")().items()) {
        const std::string name = key.textForm();
        for (const auto& [tuning, knownName] : tuningKeys) {
            if (name == knownName)
                transponder.emplace_back(tuning, mapping[key].value());
        }
    }
    return transponder;
}

} // namespace

bool TunerData::isEmpty() const
{
    return !object().truth();
}

Transponder TunerData::coded() const
{
    return transponderOf(Dynamic{*this});
}

TunerDataConverter TunerDataConverter::load()
{
    return TunerDataConverter{imported("Tools.Transponder", "ConvertToHumanReadable")};
}

Transponder TunerDataConverter::readable(const TunerData& data) const
{
    return transponderOf(Dynamic{*this}(data));
}

Integer Frontend::reading(Reception what) const
{
    const Dynamic status = member(*this, "getFrontendStatus")();
    return wholeNumber(status.attr("get")(lookUp(receptionKeys, what)).value());
}

TunerData Frontend::tunerData() const
{
    return TunerData{member(*this, "getAll")(true)};
}

std::vector<std::string> tunerDescriptions()
{
    return global("nimmanager.nimList")().as<std::vector<std::string>>();
}

} // namespace rediri::host
