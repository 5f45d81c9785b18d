#include "plugin/construction.h"

#include "base/forgive.h"
#include "host/runtime.h"
#include "lists/satellites.h"

namespace rediri {
namespace {

void createState(Panel& panel, Page page)
{
    panel.inicio.set(page);
    panel.indice.set(0);
    panel.tarea.set(SubView::Normal);
    for (auto* flag :
         {&panel.actualizar, &panel.upagina, &panel.bloquear, &panel.iniciado, &panel.iniciadoS})
        flag->set(false);

    panel.tv_list.set({});
    panel.radio_list.set({});
    panel.craslogs.set({});
    panel.listarec.set({});
    panel.tmrecord.set({});

    // Without the names, the Tuning page shows the satellites' positions.
    panel.satNames.set(host::Dictionary::create());
    forgive([&] { readSatXml(panel); });
}

void createTimers(Panel& panel)
{
    panel.TimerTemp.set(host::Timer::create(panel.method("cargar")));
    panel.TimerCarga.set(host::Timer::create(panel.method("key_ok")));
    panel.TimerCerrar.set(host::Timer::create(panel.method("exit")));
    panel.TimerActualizar.set(host::Timer::create(panel.method("buildList")));
}

void createWidgets(Panel& panel)
{
    panel.lista.set(host::List::create(host::own("IniciaSelList")));
    panel.textoinfo.set(host::ScrollLabel::create(""));
    panel.listaproc.set(host::List::create(host::own("IniciaSelListLista")));
    panel.listainfo.set(host::List::create(host::own("IniciaSelListInfo")));
    panel.titulo.set(host::Label::create(" "));

    for (auto* label : {&panel.key_red, &panel.key_green, &panel.key_blue, &panel.key_yellow,
                        &panel.key_izq, &panel.key_dch, &panel.systemram})
        label->set(host::Label::create(""));
    for (auto* picture : {&panel.img_red, &panel.img_green, &panel.img_yellow, &panel.img_blue,
                          &panel.img_izq, &panel.img_dch})
        picture->set(host::Pixmap::createMoving());
    panel.barrapix_arr.set(host::Pixmap::create());
    panel.barrapix_abj.set(host::Pixmap::create());
}

void captureService(Panel& panel, const host::ServiceReference& handedIn)
{
    const host::Session session = panel.session();
    const auto service = handedIn.isSet() ? host::Service::of(handedIn) : session.playingService();
    panel.infoservicio.set(handedIn);
    panel.servicio.set(handedIn.isSet() ? handedIn : session.playingReference());

    panel.info.set(service ? service->information() : std::nullopt);
    panel.feinfo.set({});
    if (service)
        forgive([&] { panel.feinfo.set(service->frontend()); });
}

void createKeyMap(Panel& panel)
{
    const std::vector<const char*> contexts{
        "WizardActions", "DirectionActions", "ColorActions",   "NumberActions",
        "MenuActions",   "EPGSelectActions", "InfobarActions",
    };
    const std::initializer_list<host::ActionMap::Action> actions{
        {"green", panel.method("acc_green")},   {"red", panel.method("acc_red")},
        {"yellow", panel.method("acc_yellow")}, {"blue", panel.method("acc_blue")},
        {"back", panel.method("exit")},         {"left", panel.method("key_left")},
        {"right", panel.method("key_right")},   {"up", panel.method("key_up")},
        {"down", panel.method("key_down")},     {"info", panel.method("key_info")},
        {"ok", panel.method("key_re")},
    };
    panel.setupActions.set(host::ActionMap::create(contexts, actions, keyPriority));
}

} // namespace

void constructPanel(Panel& panel, const host::Session& session, Page inicio,
                    const host::ServiceReference& servicio)
{
    panel.setSession(session);
    panel.initialise(session);

    createState(panel, inicio);
    createTimers(panel);
    createWidgets(panel);
    captureService(panel, servicio);
    createKeyMap(panel);

    panel.onLayoutFinish(panel.method("buildList"));
    panel.onShow(panel.method("cargaacciones"));
}

} // namespace rediri
