#pragma once

#include <string>

namespace rediri {

/// Pings the support host and, if the ping has anything to say, asks for our public address.
/// Each of the two can hold the interface for some four seconds.
std::string connectivityLines(int packets);

} // namespace rediri
