#include "base/number.h"

#include "base/text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace rediri {
namespace {

[[noreturn]] void overflow()
{
    throw std::overflow_error{"number out of range"};
}

template <class Result>
Result parsed(std::string_view text)
{
    std::string digits = trimmed(text);
    // from_chars takes no plus sign.
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.erase(0, 1);

    Result result{};
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, result);
    if (error == std::errc::result_out_of_range)
        overflow();
    if (error != std::errc{} || stop != end || !std::isfinite(static_cast<double>(result)))
        throw std::invalid_argument{"not a number: '" + std::string{text} + "'"};
    return result;
}

template <class... Format>
std::string printed(double value, Format... format)
{
    // Room for the largest double written out in full.
    std::array<char, 330> buffer{};
    const auto [end, error] = std::to_chars(buffer.begin(), buffer.end(), value, format...);
    if (error != std::errc{})
        overflow();
    return {buffer.begin(), end};
}

} // namespace

Integer parseInteger(std::string_view text)
{
    return parsed<Integer>(text);
}

double parseReal(std::string_view text)
{
    return parsed<double>(text);
}

std::string realText(double value)
{
    if (std::isnan(value))
        return "nan";
    // The bounds are those at which the host's runtime, too, changes to an exponent.
    const double size = std::abs(value);
    if (size >= 1e16 || (size > 0 && size < 1e-4))
        return printed(value, std::chars_format::scientific);

    const std::string text = printed(value, std::chars_format::fixed);
    return contains(text, ".") ? text : text + ".0";
}

std::string fixedText(double value, int decimals)
{
    return printed(value, std::chars_format::fixed, decimals);
}

std::string numberText(const Number& number)
{
    const auto* whole = std::get_if<Integer>(&number);
    return whole ? std::to_string(*whole) : realText(std::get<double>(number));
}

double toReal(const Number& number)
{
    return std::visit([](auto value) { return static_cast<double>(value); }, number);
}

Integer truncated(double value)
{
    if (std::isnan(value))
        throw std::invalid_argument{"not a number"};
    if (value < -0x1p63 || value >= 0x1p63)
        overflow();
    return static_cast<Integer>(value);
}

Integer rounded(double value)
{
    return truncated(std::nearbyint(value));
}

Integer sum(Integer left, Integer right)
{
    Integer result = 0;
    if (__builtin_add_overflow(left, right, &result))
        overflow();
    return result;
}

Integer difference(Integer left, Integer right)
{
    Integer result = 0;
    if (__builtin_sub_overflow(left, right, &result))
        overflow();
    return result;
}

Integer product(Integer left, Integer right)
{
    Integer result = 0;
    if (__builtin_mul_overflow(left, right, &result))
        overflow();
    return result;
}

Number scaled(const Number& number, Integer factor)
{
    if (const auto* whole = std::get_if<Integer>(&number))
        return product(*whole, factor);
    return std::get<double>(number) * static_cast<double>(factor);
}

Integer wholePercent(Integer part, Integer total)
{
    if (total == 0)
        return 0;
    return truncated(static_cast<double>(part) * 100 / static_cast<double>(total));
}

} // namespace rediri
