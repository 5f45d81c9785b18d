#pragma once

#include "panel/panel.h"

namespace rediri {

/// The priority of both screens' key maps.
inline constexpr int keyPriority = -2;

/// The constructor of `rediRiTexto`. The panel starts on page `inicio` and describes the service
/// `servicio`, or without one the service that is playing.
void constructPanel(Panel& panel, const host::Session& session, Page inicio,
                    const host::ServiceReference& servicio);

} // namespace rediri
