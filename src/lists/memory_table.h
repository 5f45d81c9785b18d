#pragma once

#include "lists/detail_row.h"

#include <string_view>
#include <vector>

namespace rediri {

/// A row for each sound line that "free" printed, and one for the totals unless it printed those.
std::vector<DetailRow> memoryRows(std::string_view output);

} // namespace rediri
