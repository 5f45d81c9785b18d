#pragma once

#include "panel/panel.h"

namespace rediri {

/// Writes the one-column list to the log file under a dated header, and says how that went.
void saveListToFile(Panel& panel);

} // namespace rediri
