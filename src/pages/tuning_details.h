#pragma once

#include "panel/panel.h"

#include <string>

namespace rediri {

/// Adds a broadcast's picture, stream identifiers and tuner data to `texto`, piece by piece, so
/// that a failure keeps what came before it.
void appendTuningDetails(Panel& panel, std::string& texto);

} // namespace rediri
