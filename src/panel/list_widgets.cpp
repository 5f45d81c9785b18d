#include "panel/list_widgets.h"

#include "host/menu_plugin.h"

namespace rediri {
namespace {

void setSizes(const host::List& list, int itemHeight, int firstFont, int secondFont)
{
    list.setItemHeight(itemHeight);
    list.setFont(0, host::fontHD("Regular"), firstFont);
    list.setFont(1, host::fontHD("Regular"), secondFont);
}

} // namespace

void constructCategoryList(const host::List& self, const host::Object& list,
                           const host::Object& enableWrapAround)
{
    self.initialise(list, enableWrapAround);
    setSizes(self, host::fhd(50, 1.6), 21, 17);
}

void constructDetailList(const host::List& self, const host::Object& list,
                         const host::Object& enableWrapAround)
{
    self.initialise(list, enableWrapAround);
    setSizes(self, host::fhd(100), 18, 16);
}

void constructLineList(const host::List& self, const host::Object& list,
                       const host::Object& enableWrapAround)
{
    self.initialise(list, enableWrapAround);
    setSizes(self, host::fhd(29), 18, 16);
}

} // namespace rediri
