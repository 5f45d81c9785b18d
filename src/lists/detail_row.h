#pragma once

#include "base/number.h"
#include "base/value.h"

#include <optional>
#include <string>

namespace rediri {

/// The numbers in the file names of the detail list's icons.
namespace icon {

inline constexpr Integer flash = 0;
inline constexpr Integer hardDisk = 1;
inline constexpr Integer usb = 2;
inline constexpr Integer otherStorage = 3;
inline constexpr Integer ram = 4;
inline constexpr Integer recording = 5;
inline constexpr Integer totalMemory = 6;
inline constexpr Integer otherMemory = 9;

} // namespace icon

/// What a row of the detail list says. Whatever is absent is not drawn.
struct DetailRow {
    std::string texto1;                  ///< The heading.
    std::optional<std::string> texto2{}; ///< Above the bar.
    std::optional<std::string> texto3{}; ///< Left of the bar.
    std::optional<std::string> texto4{}; ///< Right of the bar.
    std::optional<std::string> texto5{}; ///< Below the bar.
    Value imagen1{};                     ///< The icon's number.
    std::optional<Number> progreso{};    ///< The percentage that the bar shows.
    std::optional<std::string> ruta{};   ///< The row's key, in place of the heading.
};

} // namespace rediri
