#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// Every failure here is an exception: std::invalid_argument for what is no number,
// std::overflow_error for what does not fit. Nothing wraps around and nothing heeds the locale.
namespace rediri {

/// A whole number. `long` would have 32 bits on the receiver.
using Integer = std::int64_t;

/// A number that remembers its kind, because 90 and 90.0 print differently.
using Number = std::variant<Integer, double>;

/// Reads a signed decimal number with optional white space around it.
Integer parseInteger(std::string_view text);

/// The same, with an optional point and exponent.
double parseReal(std::string_view text);

/// The shortest text that reads back as the same value; whole values end in ".0".
std::string realText(double value);

/// Exactly `decimals` decimals, halves to the even neighbour.
std::string fixedText(double value, int decimals);

std::string numberText(const Number& number);

double toReal(const Number& number);

/// Drops the fraction.
Integer truncated(double value);

/// The nearest whole number, halves to the even neighbour.
Integer rounded(double value);

Integer sum(Integer left, Integer right);
Integer difference(Integer left, Integer right);
Integer product(Integer left, Integer right);

/// The product, of the same kind as `number`.
Number scaled(const Number& number, Integer factor);

/// The share of `part` in `total`, without its fraction; 0 when the total is 0.
Integer wholePercent(Integer part, Integer total);

} // namespace rediri
