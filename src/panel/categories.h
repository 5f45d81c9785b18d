#pragma once

#include "host/row.h"
#include "panel/page.h"

#include <string>
#include <vector>

namespace rediri {

struct Categories {
    /// The row of the page that was asked for, or -1.
    int index;
    std::vector<host::Row> rows;
};

/// A row of the category list: the title `texto` and icon number `numero`.
host::Row IniciaSelListEntry(const std::string& texto, int numero);

/// The rows of the category list, and that of page `valor`. `sigrabando`: a recording runs.
Categories cargalista(Page valor, bool sigrabando);

} // namespace rediri
