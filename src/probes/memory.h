#pragma once

#include <string>

namespace rediri {

/// The free and the total memory in one line; " err mem" when they cannot be read.
std::string getMemoria();

} // namespace rediri
