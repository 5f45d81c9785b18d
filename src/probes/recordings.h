#pragma once

#include "host/field.h"
#include "host/screen.h"

#include <string>
#include <vector>

namespace rediri {

/// A running recording, in words.
struct Recording {
    std::string nombre;   ///< Its name.
    std::string nomcan;   ///< The channel's name.
    std::string inicio;   ///< When it began.
    std::string fin;      ///< When it ends.
    std::string duracion; ///< Its length.
    std::string faltan;   ///< The time left.
    std::string cvan;     ///< The minutes gone.
    double valor;         ///< The percentage gone, a whole number.
    std::string archivo;  ///< The path of its file.
};

/// The module global with the file of the timer that `inforecord` last looked at.
host::Field<std::string> filename();

/// Whether the session of the screen `selfse` is recording anything.
bool grabando(const host::Screen& selfse);

/// The running recordings that have a file, in the order of the host's timer list.
std::vector<Recording> inforecord();

} // namespace rediri
