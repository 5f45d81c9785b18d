#pragma once

#include "panel/panel.h"

namespace rediri {

/// Starts the CAM manager of another publisher, if it is installed.
void startOtherCamManager(Panel& panel);

/// Opens the best screen of CAM information that this receiver has.
void showCamInformation(Panel& panel);

void offerCamCommands(Panel& panel);

/// Carries out the CAM command that was chosen.
void ccamscript(Panel& panel, const host::ChoiceAnswer& answer);

} // namespace rediri
