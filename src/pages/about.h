#pragma once

#include "host/field.h"

#include <string>

namespace rediri {

/// The module global with the two-letter language. The About page narrows it to "es" or "en".
host::Field<std::string> lenguaje();

} // namespace rediri
