#pragma once

#include "panel/panel.h"

#include <string>

namespace rediri {

/// Fills and shows the one-column list with the processes or the kernel messages. Answers a blank.
std::string accionlistaproc(Panel& panel);

} // namespace rediri
