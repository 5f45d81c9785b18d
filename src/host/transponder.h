#pragma once

#include "base/value.h"

#include <utility>
#include <vector>

namespace rediri::host {

enum class Tuning {
    TunerNumber,
    TunerType,
    System,
    Modulation,
    OrbitalPosition,
    Frequency,
    SymbolRate,
    Bandwidth,
    Polarization,
    Inversion,
    Pilot,
    Rolloff,
    PlsMode,
    FecInner,
    CodeRateLp,
    CodeRateHp,
    Constellation,
    TransmissionMode,
    GuardInterval,
    Hierarchy,
};

/// The tuning parameters that the host gave for a transponder, in the host's order.
using Transponder = std::vector<std::pair<Tuning, Value>>;

} // namespace rediri::host
