#pragma once

#include "panel/panel.h"

namespace rediri {

/// Builds and shows the page `inicio`. A failure that the page does not forgive leaves the waiting
/// text on screen and no refresh pending.
void buildList(Panel& panel);

} // namespace rediri
