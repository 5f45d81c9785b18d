#pragma once

#include "panel/panel.h"

namespace rediri {

void askToDeleteCrashLogs(Panel& panel);

/// Deletes the crash logs if the answer is yes, and says how that went.
void cbborralogs(Panel& panel, bool answer);

} // namespace rediri
