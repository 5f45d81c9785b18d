#pragma once

#include "panel/panel.h"

// Stopping a recording: gather them, have one chosen if there are several, ask, then stop it.
// The host's timers go on changing while a dialog is open.
namespace rediri {

/// Starts all that, if anything is being recorded.
void stopRecording(Panel& panel);

/// Gathers the running recordings and asks which, or whether, to stop.
void detengrab(Panel& panel);

/// Offers the gathered recordings in a choice box.
void seleGrab(Panel& panel);

/// Asks whether to stop the recording that was chosen.
void cbseleGrab(Panel& panel, const host::ChoiceAnswer& answer);

/// Stops it on a yes, unless it has ended since or its timer repeats.
void stopRecordConfirmation(Panel& panel, bool confirmed);

} // namespace rediri
