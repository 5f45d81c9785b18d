#pragma once

#include "host/field.h"
#include "host/record_timer.h"
#include "host/screen.h"
#include "host/service.h"
#include "host/session.h"
#include "host/widgets.h"
#include "panel/page.h"
#include "panel/sub_view.h"

#include <optional>
#include <string>
#include <vector>

namespace rediri {

/// A typed view of a `rediRiTexto`, the main screen. All of its state lives on the host's object.
struct Panel : host::Screen {
    explicit Panel(host::Object screen);

    template <class T>
    using Field = host::Field<T>;
    template <class T>
    using Widget = host::WidgetField<T>;

    /// The page that is shown or being loaded.
    Field<Page> inicio{object(), "inicio"};
    /// The row of that page in the category list.
    Field<int> indice{object(), "indice"};
    /// The sub-view asked for.
    SubViewField tarea{object(), "tarea"};
    /// The page asks to be refreshed.
    Field<bool> actualizar{object(), "actualizar"};
    /// The viewer last paged forward, so a rebuilt text shows its end.
    Field<bool> upagina{object(), "upagina"};
    /// A page load is under way.
    Field<bool> bloquear{object(), "bloquear"};
    /// The category list has been filled.
    Field<bool> iniciado{object(), "iniciado"};
    /// The scroll bar has been attached.
    Field<bool> iniciadoS{object(), "iniciadoS"};

    /// The service that was handed in, if any.
    Field<host::ServiceReference> infoservicio{object(), "infoservicio"};
    /// The service described: that one, or else the one that played when the panel opened.
    Field<host::ServiceReference> servicio{object(), "servicio"};
    Field<std::optional<host::ServiceInformation>> info{object(), "info"};
    Field<std::optional<host::Frontend>> feinfo{object(), "feinfo"};
    /// The satellites' names by position, such as "19.2E".
    Field<host::Dictionary> satNames{object(), "satNames"};
    /// The channel names in which `getServiceNumber` searches.
    Field<std::vector<std::string>> tv_list{object(), "tv_list"};
    Field<std::vector<std::string>> radio_list{object(), "radio_list"};

    /// The paths of the crash logs, newest first.
    Field<std::vector<std::string>> craslogs{object(), "craslogs"};
    /// The recordings on offer for stopping.
    Field<std::vector<host::RecordTimer>> listarec{object(), "listarec"};
    /// The recording chosen among them.
    Field<std::optional<host::RecordTimer>> tmrecord{object(), "tmrecord"};

    /// The pause after the cursor has moved.
    Field<host::Timer> TimerTemp{object(), "TimerTemp"};
    /// The moment in which the host draws the waiting state.
    Field<host::Timer> TimerCarga{object(), "TimerCarga"};
    /// The time until the next refresh.
    Field<host::Timer> TimerActualizar{object(), "TimerActualizar"};
    /// Would close the panel. Nothing starts it.
    Field<host::Timer> TimerCerrar{object(), "TimerCerrar"};

    /// The category list.
    Widget<host::List> lista{object(), "lista"};
    /// The heading.
    Widget<host::Label> titulo{object(), "titulo"};
    /// The page's text.
    Widget<host::ScrollLabel> textoinfo{object(), "textoinfo"};
    /// The detail list.
    Widget<host::List> listainfo{object(), "listainfo"};
    /// The one-column list.
    Widget<host::List> listaproc{object(), "listaproc"};
    /// The kernel's RAM allocation, for skins that find a place for it.
    Widget<host::Label> systemram{object(), "systemram"};

    Widget<host::Label> key_red{object(), "key_red"};
    Widget<host::Label> key_green{object(), "key_green"};
    Widget<host::Label> key_yellow{object(), "key_yellow"};
    Widget<host::Label> key_blue{object(), "key_blue"};
    Widget<host::Pixmap> img_red{object(), "img_red"};
    Widget<host::Pixmap> img_green{object(), "img_green"};
    Widget<host::Pixmap> img_yellow{object(), "img_yellow"};
    Widget<host::Pixmap> img_blue{object(), "img_blue"};

    /// The paging hints of the left (izq) and the right (dch) key.
    Widget<host::Label> key_izq{object(), "key_izq"};
    Widget<host::Label> key_dch{object(), "key_dch"};
    Widget<host::Pixmap> img_izq{object(), "img_izq"};
    Widget<host::Pixmap> img_dch{object(), "img_dch"};

    /// The upper (arr) and the lower (abj) picture of the scroll bar.
    Widget<host::Pixmap> barrapix_arr{object(), "barrapix_arr"};
    Widget<host::Pixmap> barrapix_abj{object(), "barrapix_abj"};

    Widget<host::ActionMap> setupActions{object(), "setupActions"};
};

/// Cancels the refresh and whatever page change is pending.
void stopTimers(Panel& panel);

/// Has the page rebuilt in 15 seconds.
void scheduleRefresh(Panel& panel);

/// Attaches the menu plug-in's scroll bar.
void actualizaScrolls(Panel& panel);

} // namespace rediri
