#pragma once

#include <string>

namespace rediri {

/// The window title's summary, behind a blank: image version, temperatures and free memory.
std::string getTitulo();

} // namespace rediri
