#pragma once

#include "base/file.h"
#include "lists/detail_row.h"

#include <string>
#include <string_view>

namespace rediri {

/// The host's description of a partition, translated.
std::string partitionDescription(std::string_view description);

DetailRow partitionRow(const std::string& description, const std::string& mountPoint,
                       const Space& space);

} // namespace rediri
