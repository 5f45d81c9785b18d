#pragma once

#include "panel/panel.h"

#include <string>

namespace rediri {

/// Fills and shows the detail list of the Record, Storage or Memory page. Answers the text that
/// goes below it.
std::string accionlista(Panel& panel);

} // namespace rediri
