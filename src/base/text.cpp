#include "base/text.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace rediri {
namespace {

constexpr auto none = std::string_view::npos;

constexpr auto whiteSpace = std::to_array<std::string_view>({
    " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\x1C",   "\x1D",
    "\x1E",   "\x1F",   "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002",
    "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A",
    "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
});

/// The size of the white-space character that starts the text, or 0.
std::size_t spaceAtStart(std::string_view text)
{
    const auto* space =
        std::ranges::find_if(whiteSpace, [=](auto s) { return text.starts_with(s); });
    return space == whiteSpace.end() ? 0 : space->size();
}

std::size_t spaceAtEnd(std::string_view text)
{
    const auto* space = std::ranges::find_if(whiteSpace, [=](auto s) { return text.ends_with(s); });
    return space == whiteSpace.end() ? 0 : space->size();
}

/// An empty mark is refused: it stands everywhere, so a search for it never advances.
std::size_t findMark(std::string_view text, std::string_view mark)
{
    if (mark.empty())
        throw std::invalid_argument{"empty separator"};
    return text.find(mark);
}

} // namespace

bool contains(std::string_view text, std::string_view piece)
{
    return text.find(piece) != none;
}

std::string before(std::string_view text, std::string_view mark)
{
    return std::string{text.substr(0, findMark(text, mark))};
}

std::optional<std::string> after(std::string_view text, std::string_view mark)
{
    const std::size_t position = findMark(text, mark);
    if (position == none)
        return std::nullopt;
    return std::string{text.substr(position + mark.size())};
}

std::string afterLast(std::string_view text, char mark)
{
    const std::size_t position = text.rfind(mark);
    return std::string{position == none ? text : text.substr(position + 1)};
}

std::optional<std::string> secondPiece(std::string_view text, std::string_view mark)
{
    const auto rest = after(text, mark);
    if (!rest)
        return std::nullopt;
    return before(*rest, mark);
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    for (std::size_t end = 0; (end = findMark(text, separator)) != none;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> words(std::string_view text)
{
    std::vector<std::string> found;
    while (!text.empty()) {
        std::size_t size = 0;
        while (size < text.size() && spaceAtStart(text.substr(size)) == 0)
            ++size;
        if (size > 0)
            found.emplace_back(text.substr(0, size));
        text.remove_prefix(size + spaceAtStart(text.substr(size)));
    }
    return found;
}

std::vector<std::string> lines(std::string_view text)
{
    std::vector<std::string> found;
    while (!text.empty()) {
        const std::size_t size = std::min(text.find('\n'), text.size() - 1) + 1;
        found.emplace_back(text.substr(0, size));
        text.remove_prefix(size);
    }
    return found;
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    for (std::size_t end = 0; (end = findMark(text, from)) != none;) {
        result.append(text.substr(0, end)).append(to);
        text.remove_prefix(end + from.size());
    }
    return result.append(text);
}

std::string replaced(std::string_view text, std::initializer_list<Replacement> replacements)
{
    std::string result{text};
    for (const auto& [from, to] : replacements)
        result = replaced(result, from, to);
    return result;
}

std::string without(std::string_view text, std::string_view piece)
{
    return replaced(text, piece, "");
}

std::string withFewerBlanks(std::string_view text)
{
    return replaced(text, {{"    ", " "}, {"   ", " "}, {"  ", " "}});
}

std::string trimmed(std::string_view text)
{
    while (const std::size_t size = spaceAtStart(text))
        text.remove_prefix(size);
    while (const std::size_t size = spaceAtEnd(text))
        text.remove_suffix(size);
    return std::string{text};
}

std::string withoutFinalLineFeeds(std::string_view text)
{
    while (text.ends_with('\n'))
        text.remove_suffix(1);
    return std::string{text};
}

std::string upperCased(std::string_view text)
{
    std::string result{text};
    for (char& letter : result) {
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
    }
    return result;
}

std::string inQuotes(std::string_view text)
{
    return "'" + replaced(text, std::string_view{"\0", 1}, "\\0") + "'";
}

std::string escapedForMarkup(std::string_view text)
{
    return replaced(text, {{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}});
}

} // namespace rediri
