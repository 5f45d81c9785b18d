#pragma once

#include "host/widgets.h"

// The constructors of the three list classes. Each takes its first rows and whether it wraps.
namespace rediri {

/// `IniciaSelList`, the category list.
void constructCategoryList(const host::List& self, const host::Object& list,
                           const host::Object& enableWrapAround);

/// `IniciaSelListInfo`, the detail list.
void constructDetailList(const host::List& self, const host::Object& list,
                         const host::Object& enableWrapAround);

/// `IniciaSelListLista`, the one-column list.
void constructLineList(const host::List& self, const host::Object& list,
                       const host::Object& enableWrapAround);

} // namespace rediri
