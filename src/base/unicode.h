#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A text is a std::string in UTF-8, with one liberty: it may hold lone surrogates, three bytes
// each. U+DC80 to U+DCFF stand for the bytes of a name that is not UTF-8, so that such a name
// survives the trip through the plug-in unchanged.
namespace rediri {

/// The number of code points.
std::size_t characterCount(std::string_view text);

/// At most `count` code points, from the one at `first`.
std::string characters(std::string_view text, std::size_t first, std::size_t count);

/// The text without its last `count` code points.
std::string withoutLastCharacters(std::string_view text, std::size_t count);

/// The text of one code point. Throws std::invalid_argument beyond U+10FFFF.
std::string character(char32_t codePoint);

/// Bytes as a text to read: whatever is not UTF-8 becomes U+FFFD.
std::string textFromBytes(std::string_view bytes);

/// Bytes as a name to keep: whatever is not UTF-8 becomes surrogates.
std::string nameFromBytes(std::string_view bytes);

/// The bytes that a text stands for in a path, an argument or a file.
std::string toBytes(std::string_view text);

/// The text without surrogates, which no widget can draw.
std::string drawable(std::string_view text);

} // namespace rediri
