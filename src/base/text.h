#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rediri {

bool contains(std::string_view text, std::string_view piece);

/// What precedes the first `mark`; the whole text when there is none.
std::string before(std::string_view text, std::string_view mark);

/// What follows the first `mark`.
std::optional<std::string> after(std::string_view text, std::string_view mark);

/// What follows the last `mark`; the whole text when there is none.
std::string afterLast(std::string_view text, char mark);

/// What lies between the first `mark` and the second, or the end of the text.
std::optional<std::string> secondPiece(std::string_view text, std::string_view mark);

/// The pieces between the separators, empty ones included. There is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// The pieces between runs of white space.
std::vector<std::string> words(std::string_view text);

/// The lines, each with its line feed.
std::vector<std::string> lines(std::string_view text);

/// Replaces every `from`, left to right in one pass.
std::string replaced(std::string_view text, std::string_view from, std::string_view to);

struct Replacement {
    std::string_view from;
    std::string_view to;
};

/// Applies each replacement to the result of the one before.
std::string replaced(std::string_view text, std::initializer_list<Replacement> replacements);

std::string without(std::string_view text, std::string_view piece);

/// Shortens runs of blanks: up to ten become one, some longer runs keep more.
std::string withFewerBlanks(std::string_view text);

/// The text without white space, in Unicode's sense, at either end.
std::string trimmed(std::string_view text);

std::string withoutFinalLineFeeds(std::string_view text);

/// Changes ASCII letters only.
std::string upperCased(std::string_view text);

/// The text in single quotes, for a message. A NUL, which would end that, is spelt out.
std::string inQuotes(std::string_view text);

/// The text as it may stand between the double quotes of an XML attribute.
std::string escapedForMarkup(std::string_view text);

} // namespace rediri
