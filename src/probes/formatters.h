#pragma once

#include "base/number.h"
#include "base/value.h"

#include <string>
#include <string_view>

namespace rediri {

/// A byte count in bytes, Kb, Mb or Gb; with `mostrarbytes` the exact count follows.
std::string Humanizer(const Number& size, bool mostrarbytes = false);

/// A percentage as a bar of ten cells, followed by its value.
std::string ponPorcen(const Number& valor);

/// The part of `cadena` from its first `inicio` to the next, or to `fin` if that comes sooner.
std::string devStrTm(std::string_view cadena, std::string_view inicio, std::string_view fin);

/// The UHF channel of a frequency in MHz, or the text "NA".
Value devchfr(const Number& frecu);

/// A frequency times 1000.
Number ajustafr(const Number& frecu);

/// A size such as "512K" or "1.5G" in M units; 0.0 without a unit.
double normalizatam(std::string_view cualo);

/// A channel's name without the marks around its short form.
std::string withoutNameMarks(std::string_view name);

} // namespace rediri
