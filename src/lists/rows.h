#pragma once

#include "host/row.h"
#include "lists/detail_row.h"

#include <string>

namespace rediri {

/// A row of the detail list.
host::Row IniciaSelListEntryInfo(const DetailRow& detail);

/// A row of the one-column list. Its text `texto1` is also its key.
host::Row IniciaSelListEntryLista(const std::string& texto1);

} // namespace rediri
