#include "plugin/exports.h"

#include "base/forgive.h"
#include "host/runtime.h"
#include "host/translation.h"
#include "lists/rows.h"
#include "lists/tuner_rows.h"
#include "panel/categories.h"
#include "panel/list_widgets.h"
#include "plugin/binding.h"
#include "probes/channel.h"
#include "probes/description.h"
#include "probes/formatters.h"
#include "probes/kernel.h"
#include "probes/memory.h"
#include "probes/recordings.h"
#include "probes/remote_text.h"
#include "probes/runner.h"
#include "probes/temperature.h"
#include "probes/title.h"

namespace rediri {
namespace {

using namespace pybind11::literals;
using binding::Class;
using binding::define;
using host::Object;
using OptionalText = std::optional<std::string>;

/// The functions whose arguments or results have another shape for the host than for us.
namespace door {

OptionalText devhtml(const Object& url, const Object& usuario, const Object& pwd,
                     const Object& pcarpeta)
{
    const auto read = [&] {
        return rediri::devhtml(url.text(), usuario.text(), pwd.text(), pcarpeta.as<OptionalText>());
    };
    return forgive(read).value_or(std::nullopt);
}

std::string devStrTm(const Object& cadena, const Object& inicio, const Object& fin)
{
    const auto cut = [&] { return rediri::devStrTm(cadena.text(), inicio.text(), fin.text()); };
    return forgive(cut).value_or("");
}

Object inforecord()
{
    Object records = Object::list({});
    for (const Recording& r : rediri::inforecord()) {
        records.append(Object::tuple({r.nombre, r.nomcan, r.inicio, r.fin, r.duracion, r.faltan,
                                      r.cvan, r.valor, r.archivo}));
    }
    return records;
}

host::Row IniciaSelListEntryInfo(const std::string& texto1, const OptionalText& texto2,
                                 const OptionalText& texto3, const OptionalText& texto4,
                                 const OptionalText& texto5, const Value& imagen1,
                                 const std::optional<Number>& progreso, const OptionalText& ruta)
{
    return rediri::IniciaSelListEntryInfo(
        {texto1, texto2, texto3, texto4, texto5, imagen1, progreso, ruta});
}

host::Row IniciaSelListEntry(const std::string& texto, const Object& /*info*/, int numero)
{
    return rediri::IniciaSelListEntry(texto, numero);
}

Object cargalista(Page valor, bool sigrabando)
{
    const auto [index, rows] = rediri::cargalista(valor, sigrabando);
    return Object::list({index, rows});
}

std::string infocanal(const host::ServiceReference& servicio, const Object& /*sinfo*/)
{
    return rediri::infocanal(servicio);
}

std::string cargaosinfo(std::string_view orden, const Object& nulo)
{
    return rediri::cargaosinfo(orden, nulo.equals(true));
}

} // namespace door

template <class Constructor>
void defineList(const char* name, Constructor construct)
{
    Class{name, "MenuList"}.constructor(construct, "list"_a, "enableWrapAround"_a = false);
}

void defineValueKinds()
{
    for (const auto& [name, kind] : {std::pair{"TYPE_TEXT", TYPE_TEXT},
                                     {"TYPE_VALUE_HEX", TYPE_VALUE_HEX},
                                     {"TYPE_VALUE_DEC", TYPE_VALUE_DEC},
                                     {"TYPE_VALUE_HEX_DEC", TYPE_VALUE_HEX_DEC},
                                     {"TYPE_SLIDER", TYPE_SLIDER},
                                     {"TYPE_VALUE_ORBIT_DEC", TYPE_VALUE_ORBIT_DEC}})
        host::moduleField<ValueKind>(name).set(kind);
}

} // namespace

void exportFunctions()
{
    const pybind11::none none;

    define("_", _, "txt"_a);
    define("getTemperatura", getTemperatura);
    define("getMemoria", getMemoria);
    define("getTitulo", getTitulo);
    define("getPliInfo", getPliInfo);
    define("devhtml", door::devhtml, "url"_a, "usuario"_a = "", "pwd"_a = "", "pcarpeta"_a = none);
    define("ponPorcen", ponPorcen, "valor"_a);
    define("getKernelVersionString", getKernelVersionString);
    define("devStrTm", door::devStrTm, "cadena"_a, "inicio"_a, "fin"_a);
    define("inforecord", door::inforecord);
    define("grabando", grabando, "selfse"_a);
    defineList("IniciaSelListLista", constructLineList);
    define("IniciaSelListEntryLista", IniciaSelListEntryLista, "texto1"_a);
    defineList("IniciaSelListInfo", constructDetailList);
    define("IniciaSelListEntryInfo", door::IniciaSelListEntryInfo, "texto1"_a, "texto2"_a = none,
           "texto3"_a = none, "texto4"_a = none, "texto5"_a = none, "imagen1"_a = none,
           "progreso"_a = none, "ruta"_a = none);
    defineList("IniciaSelList", constructCategoryList);
    define("IniciaSelListEntry", door::IniciaSelListEntry, "texto"_a, "info"_a, "numero"_a);
    define("cargalista", door::cargalista, "valor"_a, "sigrabando"_a = false);
    define("Humanizer", Humanizer, "size"_a, "mostrarbytes"_a = false);
    defineValueKinds();
    define("ajustafr", ajustafr, "frecu"_a);
    define("devchfr", devchfr, "frecu"_a);
    define("infocanal", door::infocanal, "servicio"_a, "sinfo"_a);
    define("normalizatam", normalizatam, "cualo"_a);
    define("cargaosinfo", door::cargaosinfo, "orden"_a, "nulo"_a = false);
}

} // namespace rediri
