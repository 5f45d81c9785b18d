#pragma once

#include "base/number.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace rediri {

using Absent = std::monostate;

/// A reading whose kind its source decides: nothing, a number or a text.
using Value = std::variant<Absent, Integer, double, std::string>;

/// A text as it is, a number as it prints, and "None" for nothing.
std::string textForm(const Value& value);

/// A number without its fraction, or a text that spells a whole number. Throws on the rest.
Integer wholeNumber(const Value& value);

bool isAbsent(const Value& value);

bool isText(const Value& value, std::string_view text);

bool isNumber(const Value& value, Integer number);

/// Puts the values into the "%s" and "%d" of `format`. Throws std::invalid_argument when they do
/// not match, which a translation can bring about.
std::string filledIn(std::string_view format, std::initializer_list<Value> values);

} // namespace rediri
