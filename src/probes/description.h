#pragma once

#include <string>

namespace rediri {

/// The receiver's hardware, firmware image and tuners, a line each. It is cut short where the host
/// fails, and fails itself only over the tuners.
std::string getPliInfo();

} // namespace rediri
