#include "plugin/exports.h"

#include "actions/cam.h"
#include "actions/colour_keys.h"
#include "actions/crash_logs.h"
#include "actions/host_screens.h"
#include "actions/power.h"
#include "actions/stop_recording.h"
#include "lists/crash_logs.h"
#include "lists/detail_list.h"
#include "lists/lookups.h"
#include "lists/network_report.h"
#include "lists/process_list.h"
#include "lists/satellites.h"
#include "pages/builder.h"
#include "panel/layouts.h"
#include "panel/waiting.h"
#include "plugin/binding.h"
#include "plugin/construction.h"
#include "plugin/launcher.h"
#include "plugin/navigation.h"
#include "plugin/registration.h"

namespace rediri {
namespace {

using namespace pybind11::literals;
using binding::AnyKeywords;
using binding::Class;
using binding::define;
using host::Object;

/// The panel's methods that have no use for the panel.
namespace door {

std::vector<std::string> getListFromRef(const Object& /*self*/, const host::ServiceReference& ref)
{
    return rediri::getListFromRef(ref);
}

Object getFEData(const Object& /*self*/, const host::TunerData& frontendDataOrg)
{
    Object triples = Object::list({});
    for (const auto& [label, value, kind] : rediri::getFEData(frontendDataOrg))
        triples.append(Object::tuple({label, value, kind}));
    return triples;
}

std::string getOrbitalPosition(const Object& /*self*/, const host::ServiceInformation& info)
{
    return rediri::getOrbitalPosition(info);
}

} // namespace door

void exportPanel()
{
    const pybind11::none none;

    Class{"rediRiTexto", "Screen"}
        .attribute("skin", panelLayout())
        .constructor(AnyKeywords{constructPanel}, "session"_a,
                     "inicio"_a = static_cast<int>(Page::Tuning), "servicio"_a = none)
        .method("pontitulo", pontitulo)
        .method("cargar", cargar)
        .method("cargaacciones", cargaacciones)
        .method("detengrab", detengrab)
        .method("cbseleGrab", cbseleGrab, "answer"_a)
        .method("seleGrab", seleGrab)
        .method("cbborralogs", cbborralogs, "answer"_a)
        .method("devcras", devcras, "siultimo"_a = false)
        .method("acc_red", acc_red)
        .method("acc_green", acc_green)
        .method("acc_yellow", acc_yellow)
        .method("acc_blue", acc_blue)
        .method("ccamscript", ccamscript, "answer"_a)
        .method("ejecutaMenu2", ejecutaMenu2, "nombreid"_a)
        .method("reiniciar", reiniciar, "respuesta"_a)
        .method("MenuClosed", MenuClosed, "dummy"_a = none)
        .method("reiniciargui", reiniciargui, "respuesta"_a)
        .method("ejecutaPlugin", ejecutaPlugin, "nombre"_a)
        .method("stopRecordConfirmation", stopRecordConfirmation, "confirmed"_a)
        .method("muestra", muestra, "cual"_a, "texto"_a)
        .method("accionlistaproc", accionlistaproc)
        .method("accionlista", accionlista)
        .method("inicializa", inicializa)
        .method("getListFromRef", door::getListFromRef, "ref"_a)
        .method("getServiceInfoValue", getServiceInfoValue, "what"_a)
        .method("getFEData", door::getFEData, "frontendDataOrg"_a)
        .method("readSatXml", readSatXml)
        .method("getOrbitalPosition", door::getOrbitalPosition, "info"_a)
        .method("getServiceNumber", getServiceNumber, "name"_a, "ref"_a)
        .method("infored", infored)
        .method("buildList", buildList)
        .method("actualizaScrolls", actualizaScrolls)
        .method("key_re", key_re)
        .method("key_ok", key_ok)
        .method("key_info", key_info)
        .method("key_left2", key_left2)
        .method("key_right2", key_right2)
        .method("key_left", key_left)
        .method("key_right", key_right)
        .method("key_up", key_up)
        .method("key_down", key_down)
        .method("exit", exitPanel);
}

void exportLauncher()
{
    Class{"RediRi", "Screen"}
        .attribute("skin", launcherLayout())
        .constructor(AnyKeywords{constructLauncher}, "session"_a,
                     "infoservice"_a = pybind11::none{})
        .method("cargapantalla", cargapantalla)
        .method("vueltapantalla", vueltapantalla, "respuesta"_a)
        .method("exit", exitLauncher);
}

} // namespace

void exportScreens()
{
    exportPanel();
    exportLauncher();
    define("start_from_mainmenu", AnyKeywords{start_from_mainmenu}, "menuid"_a);
    define("iniciainfo", AnyKeywords{iniciainfo}, "session"_a);
    define("Plugins", AnyKeywords{Plugins});
}

} // namespace rediri
