#pragma once

#include "panel/panel.h"

#include <string>

namespace rediri {

/// Shows the paging hints, the window title and the page's colour-key captions.
void cargaacciones(Panel& panel);

/// Shows the key `cual`, such as "red", with the translation of `texto` as its caption.
void muestra(Panel& panel, const std::string& cual, const std::string& texto);

/// Sets the window title.
void pontitulo(Panel& panel);

// The four keys. Each does its page's action whether or not its caption is shown.
void acc_red(Panel& panel);
void acc_green(Panel& panel);
void acc_yellow(Panel& panel);
void acc_blue(Panel& panel);

} // namespace rediri
