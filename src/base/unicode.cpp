#include "base/unicode.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace rediri {
namespace {

constexpr char32_t escapedBytes = 0xDC00;

unsigned byteAt(std::string_view bytes, std::size_t index)
{
    return static_cast<unsigned char>(bytes[index]);
}

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// The well-formed sequences of more than one byte, from table 3-7 of the Unicode standard.
struct Form {
    unsigned firstLead, lastLead;
    unsigned lowestSecond, highestSecond;
    std::size_t size;
};

constexpr auto forms = std::to_array<Form>({
    {0xC2, 0xDF, 0x80, 0xBF, 2},
    {0xE0, 0xE0, 0xA0, 0xBF, 3},
    {0xE1, 0xEC, 0x80, 0xBF, 3},
    {0xED, 0xED, 0x80, 0x9F, 3},
    {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4},
    {0xF1, 0xF3, 0x80, 0xBF, 4},
    {0xF4, 0xF4, 0x80, 0x8F, 4},
});

struct Sequence {
    std::size_t size;
    bool valid;
};

/// The first code point of `bytes`, or else the longest stretch that could have begun one.
Sequence firstSequence(std::string_view bytes)
{
    const unsigned lead = byteAt(bytes, 0);
    if (lead < 0x80)
        return {1, true};

    for (const Form& form : forms) {
        if (lead < form.firstLead || lead > form.lastLead || bytes.size() < 2)
            continue;
        if (byteAt(bytes, 1) < form.lowestSecond || byteAt(bytes, 1) > form.highestSecond)
            break;
        std::size_t size = 2;
        while (size < std::min(form.size, bytes.size()) && isContinuation(bytes[size]))
            ++size;
        return {size, size == form.size};
    }
    return {1, false};
}

std::string decoded(std::string_view bytes, std::string (*substitute)(std::string_view invalid))
{
    std::string text;
    text.reserve(bytes.size());
    std::size_t validSize = 0;
    while (validSize < bytes.size()) {
        const auto [size, valid] = firstSequence(bytes.substr(validSize));
        if (valid) {
            validSize += size;
            continue;
        }
        text.append(bytes.substr(0, validSize)).append(substitute(bytes.substr(validSize, size)));
        bytes.remove_prefix(validSize + size);
        validSize = 0;
    }
    return text.append(bytes);
}

/// The number of bytes that the first `count` code points take.
std::size_t sizeOfCharacters(std::string_view text, std::size_t count)
{
    for (std::size_t size = 0; size < text.size(); ++size) {
        if (!isContinuation(text[size]) && count-- == 0)
            return size;
    }
    return text.size();
}

} // namespace

std::size_t characterCount(std::string_view text)
{
    return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, isContinuation));
}

std::string characters(std::string_view text, std::size_t first, std::size_t count)
{
    text.remove_prefix(sizeOfCharacters(text, first));
    return std::string{text.substr(0, sizeOfCharacters(text, count))};
}

std::string withoutLastCharacters(std::string_view text, std::size_t count)
{
    return characters(text, 0, std::max(characterCount(text), count) - count);
}

std::string character(char32_t codePoint)
{
    const auto lead = [=](unsigned mark, unsigned shift) {
        return static_cast<char>(mark | (codePoint >> shift));
    };
    const auto continuation = [=](unsigned shift) {
        return static_cast<char>(0x80U | ((codePoint >> shift) & 0x3FU));
    };

    if (codePoint < 0x80)
        return {lead(0, 0)};
    if (codePoint < 0x800)
        return {lead(0xC0, 6), continuation(0)};
    if (codePoint < 0x10000)
        return {lead(0xE0, 12), continuation(6), continuation(0)};
    if (codePoint < 0x110000)
        return {lead(0xF0, 18), continuation(12), continuation(6), continuation(0)};
    throw std::invalid_argument{"not a character code"};
}

std::string textFromBytes(std::string_view bytes)
{
    return decoded(bytes, [](std::string_view) { return character(U'\uFFFD'); });
}

std::string nameFromBytes(std::string_view bytes)
{
    return decoded(bytes, [](std::string_view invalid) {
        std::string surrogates;
        for (const char byte : invalid)
            surrogates += character(escapedBytes + static_cast<unsigned char>(byte));
        return surrogates;
    });
}

std::string toBytes(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        // U+DC80 to U+DCFF are ED B2 80 to ED B3 BF.
        const bool escaped = byteAt(text, index) == 0xED && text.size() - index >= 3 &&
                             (byteAt(text, index + 1) & 0xFEU) == 0xB2;
        if (escaped) {
            bytes += static_cast<char>((byteAt(text, index + 1) & 0x03U) << 6U |
                                       (byteAt(text, index + 2) & 0x3FU));
            index += 2;
        } else {
            bytes += text[index];
        }
    }
    return bytes;
}

std::string drawable(std::string_view text)
{
    return textFromBytes(toBytes(text));
}

} // namespace rediri
