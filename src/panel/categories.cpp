#include "panel/categories.h"

#include "host/menu_plugin.h"
#include "panel/page_table.h"
#include "panel/pictures.h"

namespace rediri {
namespace {

using host::fhd;

/// Any other icon has the number of its page.
constexpr int recordingIcon = 99;

} // namespace

host::Row IniciaSelListEntry(const std::string& texto, int numero)
{
    const Pictures pictures;
    auto row = host::Row::create(texto);
    row.addText({fhd(54), fhd(14), 1000, fhd(30)}, texto);
    row.addPicture({fhd(1), fhd(1, 5), fhd(48), fhd(48)},
                   pictures.path("info" + std::to_string(numero)), host::Drawing::Icon);
    return row;
}

Categories cargalista(Page valor, bool sigrabando)
{
    Categories categories{.index = -1, .rows = {}};
    for (const PageEntry& entry : listamenu()) {
        if (entry.page == valor)
            categories.index = static_cast<int>(categories.rows.size());
        const bool recording = sigrabando && entry.page == Page::Record;
        categories.rows.push_back(IniciaSelListEntry(
            entry.title, recording ? recordingIcon : static_cast<int>(entry.page)));
    }
    return categories;
}

} // namespace rediri
