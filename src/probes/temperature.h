#pragma once

#include <string>

namespace rediri {

/// The temperatures that the receiver's sensors report, one straight after the other.
std::string getTemperatura();

} // namespace rediri
