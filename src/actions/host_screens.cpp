#include "actions/host_screens.h"

#include "base/forgive.h"
#include "base/table.h"
#include "host/plugins.h"
#include "host/settings.h"
#include "host/translation.h"

namespace rediri {

bool tryToLaunch(host::Addon addon, const host::Session& session)
{
    return forgive([&] { host::launch(addon, session); });
}

void showMovies(Panel& panel)
{
    // Whether the viewer prefers the movie centre.
    const auto useemc = forgive([] { return host::settingIsOn(host::Setting::UseMovieCentre); });
    if (useemc.value_or(false) && tryToLaunch(host::Addon::MovieCentre, panel.session()))
        return;
    if (const auto infoBar = host::InfoBar::running())
        infoBar->showMovies();
}

void showEvent(Panel& /*panel*/)
{
    if (const auto infoBar = host::InfoBar::running())
        infoBar->openEventView();
}

void showGuide(Panel& panel)
{
    forgive([&] { host::launchGuide(panel.session()); });
}

void exploreSelectedPartition(Panel& panel)
{
    // The rows, and the path in the selected one.
    const std::vector<host::Row> lalista = panel.listainfo->rows();
    if (lalista.empty())
        return;
    const std::string ruta = itemAt(lalista, panel.listainfo->selectionIndex()).key();
    forgive([&] { host::launchExplorer(panel.session(), ruta); });
}

void showHardDiskMenu(Panel& panel)
{
    ejecutaMenu2(panel, "harddisk");
}

void ejecutaMenu2(Panel& panel, const std::string& nombreid)
{
    if (const auto menu = host::Menu::find(nombreid))
        panel.session().openMenu(panel.method("MenuClosed"), *menu, panel).setTitle(_("Setup"));
}

void MenuClosed(Panel& /*panel*/, const host::Object& /*dummy*/) {}

void ejecutaPlugin(Panel& panel, const std::string& nombre)
{
    for (const host::PluginDescriptor& plugin : host::PluginDescriptor::installed()) {
        if (plugin.isNamed(_(nombre)))
            return plugin.start(panel.session());
    }
}

} // namespace rediri
