#pragma once

#include "panel/panel.h"

#include <string>

// One function a page. It may fill and show a list; the heading and the text are the builder's.
namespace rediri {

struct PageContent {
    /// The page's text.
    std::string texto;
    /// The page asks to be refreshed.
    bool actualizar = false;
};

PageContent recordPage(Panel& panel);
PageContent tuningPage(Panel& panel);
PageContent storagePage(Panel& panel);
PageContent memoryPage(Panel& panel);
PageContent emulationPage(Panel& panel);
PageContent netPage(Panel& panel);
PageContent hardwarePage(Panel& panel);
PageContent displayPage(Panel& panel);
PageContent operatingSystemPage(Panel& panel);
PageContent processesPage(Panel& panel);
PageContent aboutPage(Panel& panel);

} // namespace rediri
