#pragma once

#include "panel/panel.h"

namespace rediri {

void askToRestart(Panel& panel);
void askToReboot(Panel& panel);

/// Restarts the interface if the answer `respuesta` is yes.
void reiniciargui(Panel& panel, bool respuesta);

/// Reboots the receiver if the answer `respuesta` is yes.
void reiniciar(Panel& panel, bool respuesta);

} // namespace rediri
