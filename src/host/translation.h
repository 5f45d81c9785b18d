#pragma once

#include <string>
#include <string_view>

namespace rediri {

/// The translation of `txt` from the plug-in's catalogue, else from the host's, else `txt`.
std::string _(std::string_view txt);

/// Marks a text in a table for the catalogue. It is translated later, when it is shown.
constexpr const char* N_(const char* text)
{
    return text;
}

/// Translates a text that the host supplies. A catalogue answers an empty one with its own header.
inline std::string translatedName(std::string_view name)
{
    return name.empty() ? std::string{} : _(name);
}

namespace host {

/// The host's language code, such as "es_ES".
std::string languageCode();

/// Points the process at the catalogues of a two-letter language.
void bindCatalogues(std::string_view language);

} // namespace host
} // namespace rediri
