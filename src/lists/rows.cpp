#include "lists/rows.h"

#include "host/menu_plugin.h"
#include "panel/pictures.h"

namespace rediri {
namespace {

using host::Alignment;
using host::Drawing;
using host::fhd;

/// The bars run from green to red; a recording's is always red.
const char* barPicture(double percent, const Value& rowIcon)
{
    if (percent > 80 || isNumber(rowIcon, icon::recording))
        return "infoprogreso4";
    if (percent > 60)
        return "infoprogreso3";
    return percent > 35 ? "infoprogreso2" : "infoprogreso1";
}

host::Box barBox(const Number& percent)
{
    return {fhd(223), fhd(66, 1.4), fhd(scaled(percent, 3)), fhd(13)};
}

} // namespace

host::Row IniciaSelListEntryInfo(const DetailRow& detail)
{
    const Pictures pictures;
    auto row = host::Row::create(detail.ruta.value_or(detail.texto1));

    row.addText({fhd(68), fhd(16, 1.1), fhd(1000), fhd(33)}, detail.texto1);
    if (detail.texto2)
        row.addText({0, fhd(43, 1.4), fhd(744), fhd(22)}, *detail.texto2, Alignment::Centre);
    if (detail.texto3)
        row.addText({0, fhd(60, 1.4), fhd(216), fhd(30)}, *detail.texto3, Alignment::Right);
    if (detail.texto4)
        row.addText({fhd(528, 1.5), fhd(60, 1.44), fhd(318), fhd(30)}, *detail.texto4,
                    Alignment::Left);
    if (detail.texto5)
        row.addText({0, fhd(76, 1.54), fhd(744), fhd(25)}, *detail.texto5, Alignment::Centre);

    if (!isAbsent(detail.imagen1))
        row.addPicture({5, fhd(1, 1), fhd(50), fhd(50)},
                       pictures.path("list" + textForm(detail.imagen1)), Drawing::Icon);
    if (detail.progreso) {
        const char* const bar = barPicture(toReal(*detail.progreso), detail.imagen1);
        row.addPicture(barBox(100), pictures.path("infoprogreso0"), Drawing::Masked);
        row.addPicture(barBox(*detail.progreso), pictures.path(bar), Drawing::Blended);
    }
    return row;
}

host::Row IniciaSelListEntryLista(const std::string& texto1)
{
    auto row = host::Row::create(texto1);
    row.addText({5, 1, 1000, 33}, texto1);
    return row;
}

} // namespace rediri
