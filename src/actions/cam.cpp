#include "actions/cam.h"

#include "actions/host_screens.h"
#include "base/forgive.h"
#include "host/addons.h"
#include "host/system.h"
#include "host/translation.h"
#include "panel/waiting.h"

#include <array>

namespace rediri {
namespace {

using host::Addon;

constexpr auto managerCommand = "zqtCAMD";

struct CamScreen {
    Addon addon;
    /// The file by which that CAM shows that it runs.
    const char* sign;
};

constexpr auto camScreens = std::to_array<CamScreen>({
    {Addon::CCcamInfo, "/tmp/ecm0.info"},
    {Addon::OScamInfo, "/tmp/.oscam/oscam.version"},
});

} // namespace

void startOtherCamManager(Panel& panel)
{
    if (host::isInstalled(Addon::OtherCamManager))
        tryToLaunch(Addon::OtherCamManager, panel.session());
}

void showCamInformation(Panel& panel)
{
    if (host::isInstalled(Addon::SystemUtility)) {
        tryToLaunch(Addon::SystemUtility, panel.session());
        return;
    }
    for (const CamScreen& screen : camScreens) {
        if (!host::isInstalled(screen.addon) || !host::fileExists(screen.sign))
            continue;
        if (const auto infoBar = host::InfoBar::running())
            forgive([&] { host::launch(screen.addon, infoBar->session()); });
        return;
    }
}

void offerCamCommands(Panel& panel)
{
    std::vector<host::Choice> commands{{_("Start CCAM"), "start"}, {_("Stop CCAM"), "stop"}};
    if (host::isInstalled(Addon::CamManager))
        commands.push_back({_("zqtCAMD Manager"), managerCommand});
    panel.session().choose(panel.method("ccamscript"), _("Select option"), commands);
}

void ccamscript(Panel& panel, const host::ChoiceAnswer& answer)
{
    const std::string command = answer.value();
    if (command == managerCommand) {
        tryToLaunch(Addon::CamManager, panel.session());
    } else if (!command.empty()) {
        panel.tarea.setWord(command);
        cargar(panel);
    }
}

} // namespace rediri
