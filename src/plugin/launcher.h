#pragma once

#include "base/value.h"
#include "host/field.h"
#include "host/screen.h"
#include "host/session.h"
#include "panel/page.h"

namespace rediri {

/// What the panel closes with. A page number would have the launcher open another panel.
inline constexpr int viewerLeaves = 0;

/// A typed view of a `RediRi`, the screen that opens the panel and waits beneath it.
struct Launcher : host::Screen {
    using Screen::Screen;

    /// The page to start on, unless a recording runs.
    host::Field<Page> inicio{object(), "inicio"};
    /// The service for the first panel to describe, if any.
    host::Field<host::ServiceReference> infoservice{object(), "infoservice"};
    /// The first panel has been opened.
    host::Field<bool> iniciado{object(), "iniciado"};

    /// The waiting text.
    host::WidgetField<host::Label> textoinfo{object(), "textoinfo"};
    host::WidgetField<host::ActionMap> setupActions{object(), "setupActions"};
};

void constructLauncher(Launcher& launcher, const host::Session& session,
                       const host::ServiceReference& infoservice);

/// Opens the panel when the launcher is shown for the first time.
void cargapantalla(Launcher& launcher);

/// Takes the value `respuesta` that a panel closed with: opens the next panel, or closes.
void vueltapantalla(Launcher& launcher, const Value& respuesta);

/// `exit` to the host.
void exitLauncher(Launcher& launcher);

} // namespace rediri
