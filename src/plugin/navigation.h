#pragma once

#include "panel/panel.h"

// Up and down move the cursor; after a pause comes the waiting state, and after that the page.
namespace rediri {

void key_up(Panel& panel);
void key_down(Panel& panel);

/// Left and right turn the pages of the text and the lists, but on Storage move the selection.
void key_left(Panel& panel);
void key_right(Panel& panel);

/// Selects the previous storage device.
void key_left2(Panel& panel);
/// Selects the next storage device.
void key_right2(Panel& panel);

/// The OK key: rebuilds the page that is shown, or loads the one under the cursor without a pause.
void key_re(Panel& panel);

/// Not a key: loads the page under the cursor when the waiting state has been drawn.
void key_ok(Panel& panel);

/// Builds the page `inicio` and sets its captions.
void inicializa(Panel& panel);

/// Opens the about box.
void key_info(Panel& panel);

/// The back key, `exit` to the host.
void exitPanel(Panel& panel);

} // namespace rediri
