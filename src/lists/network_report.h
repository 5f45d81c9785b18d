#pragma once

#include "panel/panel.h"

#include <optional>
#include <string>

namespace rediri {

/// The network report: the state of each adapter, and the details and a test of each that is up.
std::string infored(Panel& panel);

/// What "ifconfig" prints behind the word "HWaddr", blanks included.
std::optional<std::string> macAddress(const std::string& interface);

} // namespace rediri
