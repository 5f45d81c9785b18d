#pragma once

#include "base/value.h"
#include "host/transponder.h"

#include <vector>

namespace rediri {

/// The kinds of tuner value. The module has them as constants of these names.
enum ValueKind {
    TYPE_TEXT = 0,
    TYPE_VALUE_HEX = 1,
    TYPE_VALUE_DEC = 2,
    TYPE_VALUE_HEX_DEC = 3,
    TYPE_SLIDER = 4,
    TYPE_VALUE_ORBIT_DEC = 5,
};

struct TunerRow {
    /// Not yet translated.
    const char* label;
    Value value;
    ValueKind kind;
};

/// The rows for a tuner of that type, the first with its letter; none for an unknown type.
std::vector<TunerRow> tunerRows(const Value& tunerType, const host::Transponder& readable);

} // namespace rediri
