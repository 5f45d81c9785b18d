#pragma once

#include "panel/panel.h"

namespace rediri {

/// Puts the waiting text in the place of the heading, the text and the lists.
void showWaiting(Panel& panel);

void hideColourKeys(Panel& panel);

/// Has the Processes page show the processes again.
void leaveKernelMessages(Panel& panel);

/// Starts to load the page under the cursor: the waiting state now, the build once that is drawn.
void cargar(Panel& panel);

} // namespace rediri
