#include "host/menu_plugin.h"

#include "fixed_values.h"
#include "host/dynamic.h"

#include <algorithm>

namespace rediri::host {
namespace {

/// A bar's width can be a fraction or, from wild figures, enormous. The host's lists take neither.
int pixels(const Object& size)
{
    constexpr double beyondAnyScreen = 1e6;
    const double bounded = std::clamp(toReal(size.number()), -beyondAnyScreen, beyondAnyScreen);
    return static_cast<int>(truncated(bounded));
}

/// The model's name, or else the brand's key.
std::string tipoModelo(bool model)
{
    return imported(fixed::hardwareModule, "tipoModelo")(model).text();
}

} // namespace

bool esHD()
{
    return global("esHD")().truth();
}

int fhd(const Number& size)
{
    return pixels(global("fhd")(size));
}

int fhd(const Number& size, const Number& factor)
{
    return pixels(global("fhd")(size, factor));
}

std::string fontHD(std::string_view name)
{
    return global("fontHD")(name).text();
}

void norvexSB(const Screen& screen, std::string_view pictures, int itemHeight)
{
    global("norvexSB")
        .call({}, {{"objectoself", screen},
                   {"nombrelista", pictures},
                   {"barra", pictures},
                   {"altoitem", itemHeight},
                   {"imagen", true}});
}

void limpiamemoria()
{
    imported("Plugins.Extensions.kelmoMenu.plugin", "limpiamemoria")(3, "manual_info_qo");
}

std::string modelName()
{
    return tipoModelo(true);
}

std::string brandKey()
{
    return tipoModelo(false);
}

} // namespace rediri::host
