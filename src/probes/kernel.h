#pragma once

#include <string>

namespace rediri {

/// The kernel's release number, up to its first "-"; one blank if it cannot be asked for.
std::string getKernelVersionString();

} // namespace rediri
