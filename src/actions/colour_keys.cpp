#include "actions/colour_keys.h"

#include "actions/cam.h"
#include "actions/crash_logs.h"
#include "actions/host_screens.h"
#include "actions/power.h"
#include "actions/save_log.h"
#include "actions/stop_recording.h"
#include "base/forgive.h"
#include "host/addons.h"
#include "host/menu_plugin.h"
#include "host/translation.h"
#include "pages/builder.h"
#include "panel/layouts.h"
#include "panel/waiting.h"
#include "probes/recordings.h"
#include "probes/title.h"

#include <array>
#include <bitset>

namespace rediri {
namespace {

using host::Addon;

enum Colour : std::size_t { Red, Green, Yellow, Blue };

constexpr std::array colourNames{"red", "green", "yellow", "blue"};

/// When a caption is shown.
struct Condition {
    bool needsRecording = false;
    std::optional<Addon> needsAddon{};
};

constexpr Condition always{};
constexpr Condition whileRecording{.needsRecording = true};

constexpr Condition with(Addon addon)
{
    return {.needsAddon = addon};
}

template <Addon addon>
void launch(Panel& panel)
{
    tryToLaunch(addon, panel.session());
}

template <SubView view>
void rebuildAs(Panel& panel)
{
    panel.tarea.set(view);
    buildList(panel);
}

void cleanRam(Panel& panel)
{
    if (!forgive([] { host::limpiamemoria(); }))
        return;
    panel.session().showInformation(_("Cache RAM memory cleaned!")).setTitle(_("Clean RAM"));
    buildList(panel);
}

struct ColourKey {
    Page page;
    Colour colour;
    const char* caption;
    Condition condition;
    void (*action)(Panel&);
};

constexpr const char* noCaption = nullptr;

// A key with several rows shows the first caption whose condition holds.
// clang-format off
constexpr auto colourKeys = std::to_array<ColourKey>({
    {Page::Record,          Red,    N_("Stop"),            whileRecording,                stopRecording},
    {Page::Record,          Green,  N_("Edit"),            whileRecording,                launch<Addon::TimerList>},
    {Page::Record,          Green,  N_("Add rec"),         always,                        launch<Addon::TimerList>},
    {Page::Record,          Yellow, N_("Movies"),          always,                        showMovies},
    {Page::Record,          Blue,   N_("Recording paths"), always,                        launch<Addon::RecordingSettings>},

    {Page::Tuning,          Red,    N_("Streaming Info"),  with(Addon::StreamingClients), launch<Addon::StreamingClients>},
    {Page::Tuning,          Green,  N_("Event"),           always,                        showEvent},
    {Page::Tuning,          Yellow, N_("Guide"),           always,                        showGuide},
    {Page::Tuning,          Blue,   N_("Signal info"),     with(Addon::SignalInfo),       launch<Addon::SignalInfo>},

    {Page::Storage,         Green,  N_("Manage"),          with(Addon::DeviceManager),    launch<Addon::DeviceManager>},
    {Page::Storage,         Yellow, N_("Explore"),         with(Addon::Explorer),         exploreSelectedPartition},
    {Page::Storage,         Blue,   N_("Setup"),           always,                        showHardDiskMenu},

    {Page::Memory,          Yellow, N_("Clean RAM"),       always,                        cleanRam},

    {Page::Emulation,       Red,    noCaption,             always,                        startOtherCamManager},
    {Page::Emulation,       Green,  noCaption,             always,                        launch<Addon::CamManager>},
    {Page::Emulation,       Yellow, N_("zqtCAMD"),         with(Addon::CamManager),       launch<Addon::CamManager>},
    {Page::Emulation,       Blue,   N_("Glass Info"),      with(Addon::SystemUtility),    showCamInformation},
    {Page::Emulation,       Blue,   N_("CAM Info"),        with(Addon::CCcamInfo),        showCamInformation},
    {Page::Emulation,       Blue,   N_("CAM Info"),        with(Addon::OScamInfo),        showCamInformation},

    {Page::Net,             Yellow, N_("Refresh"),         always,                        rebuildAs<SubView::LongPing>},
    {Page::Net,             Blue,   N_("Setup"),           always,                        launch<Addon::NetworkSetup>},

    {Page::Display,         Green,  N_("Brightness"),      with(Addon::VideoTune),        launch<Addon::VideoTune>},
    {Page::Display,         Yellow, N_("Skins"),           with(Addon::SkinSelector),     launch<Addon::SkinSelector>},
    {Page::Display,         Blue,   N_("Setup"),           always,                        launch<Addon::VideoSetup>},

    {Page::OperatingSystem, Green,  N_("Backup"),          with(Addon::Backups),          launch<Addon::Backups>},
    {Page::OperatingSystem, Yellow, N_("Restart"),         always,                        askToRestart},
    {Page::OperatingSystem, Blue,   N_("Reboot"),          always,                        askToReboot},

    {Page::Processes,       Red,    N_("Del crashlogs"),   always,                        askToDeleteCrashLogs},
    {Page::Processes,       Green,  N_("Last crashlog"),   always,                        rebuildAs<SubView::CrashLog>},
    {Page::Processes,       Yellow, N_("Save to file"),    always,                        saveListToFile},
    {Page::Processes,       Blue,   N_("Kernel messages"), always,                        rebuildAs<SubView::KernelMessages>},

    {Page::About,           Blue,   N_("Updates"),         always,                        launch<Addon::Updater>},

    {Page::CamControl,      Yellow, noCaption,             always,                        offerCamCommands},
});
// clang-format on

bool holds(const Condition& condition, bool recording)
{
    return (recording || !condition.needsRecording) &&
           (!condition.needsAddon || host::isInstalled(*condition.needsAddon));
}

void press(Panel& panel, Colour colour)
{
    const Page page = panel.inicio.get();
    for (const ColourKey& key : colourKeys) {
        if (key.page == page && key.colour == colour)
            return key.action(panel);
    }
}

} // namespace

void cargaacciones(Panel& panel)
{
    hideColourKeys(panel);
    muestra(panel, "izq", N_("Page Up"));
    muestra(panel, "dch", N_("Page Down"));
    pontitulo(panel);

    const Page page = panel.inicio.get();
    const bool recording = page == Page::Record && grabando(panel);
    std::bitset<colourNames.size()> shown;
    for (const ColourKey& key : colourKeys) {
        if (key.page == page && key.caption && !shown[key.colour] &&
            holds(key.condition, recording)) {
            muestra(panel, colourNames.at(key.colour), key.caption);
            shown[key.colour] = true;
        }
    }
}

void muestra(Panel& panel, const std::string& cual, const std::string& texto)
{
    const auto caption = panel.widget<host::Label>("key_" + cual);
    caption.show();
    panel.widget<host::Pixmap>("img_" + cual).show();
    caption.setText(_(texto));
}

void pontitulo(Panel& panel)
{
    panel.setTitle(windowTitle() + getTitulo());
}

void acc_red(Panel& panel)
{
    press(panel, Red);
}

void acc_green(Panel& panel)
{
    press(panel, Green);
}

void acc_yellow(Panel& panel)
{
    press(panel, Yellow);
}

void acc_blue(Panel& panel)
{
    press(panel, Blue);
}

} // namespace rediri
