#include "base/value.h"

#include <stdexcept>

namespace rediri {

std::string textForm(const Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* whole = std::get_if<Integer>(&value))
        return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value))
        return realText(*real);
    return "None";
}

Integer wholeNumber(const Value& value)
{
    if (const auto* real = std::get_if<double>(&value))
        return truncated(*real);
    return parseInteger(textForm(value));
}

bool isAbsent(const Value& value)
{
    return std::holds_alternative<Absent>(value);
}

bool isText(const Value& value, std::string_view text)
{
    const auto* held = std::get_if<std::string>(&value);
    return held && *held == text;
}

bool isNumber(const Value& value, Integer number)
{
    return value == Value{number} || value == Value{static_cast<double>(number)};
}

std::string filledIn(std::string_view format, std::initializer_list<Value> values)
{
    const auto mismatch = [format] {
        return std::invalid_argument{"values do not match '" + std::string{format} + "'"};
    };

    std::string text;
    const Value* next = values.begin();
    for (std::size_t mark = 0; (mark = format.find('%')) != std::string_view::npos;) {
        text += format.substr(0, mark);
        const std::string_view placeholder = format.substr(mark, 2);
        format.remove_prefix(mark + placeholder.size());

        const bool available = next != values.end();
        if (placeholder == "%%")
            text += '%';
        else if (placeholder == "%s" && available)
            text += textForm(*next++);
        else if (placeholder == "%d" && available && !std::holds_alternative<std::string>(*next))
            text += std::to_string(wholeNumber(*next++));
        else
            throw mismatch();
    }
    if (next != values.end())
        throw mismatch();
    return text.append(format);
}

} // namespace rediri
