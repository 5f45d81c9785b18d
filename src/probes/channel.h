#pragma once

#include "host/service.h"

#include <string>
#include <string_view>

namespace rediri {

/// Describes the service `servicio`: its name, its reference, and its address or its transponder.
std::string infocanal(const host::ServiceReference& servicio);

bool isStream(std::string_view reference);

/// A stream's "System" line and, if its reference holds an address, its "URL" line.
std::string streamLines(std::string_view reference);

} // namespace rediri
