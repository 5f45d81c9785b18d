#pragma once

#include "panel/page.h"

#include <string>
#include <vector>

namespace rediri {

struct PageEntry {
    std::string title;
    std::string description;
    Page page;
};

/// Translates the page table, once, into the module global `listamenu`.
void publishPageTable();

/// The page table, in the order of the category list.
std::vector<PageEntry> listamenu();

} // namespace rediri
