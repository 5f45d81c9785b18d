#include "host/addons.h"

#include "base/table.h"
#include "base/text.h"
#include "host/dynamic.h"
#include "host/system.h"

#include <algorithm>
#include <array>

namespace rediri::host {
namespace {

enum class Kind { Screen, Function };

struct Entry {
    Kind kind;
    const char* module;
    const char* name;
};

// clang-format off
constexpr auto entries = std::to_array<std::pair<Addon, Entry>>({
    {Addon::Backups,           {Kind::Function, "Plugins.Extensions.kelmoMenu.zqtPlugins.zqtBackups.plugin",    "mainHome"}},
    {Addon::CamManager,        {Kind::Function, "Plugins.Extensions.kelmoMenu.zqtPlugins.zqtCAMD.plugin",       "startConfig"}},
    {Addon::CCcamInfo,         {Kind::Screen,   "Screens.CCcamInfo",                                            "CCcamInfoMain"}},
    {Addon::DeviceManager,     {Kind::Function, "Plugins.SystemPlugins.DeviceManager.plugin",                   "deviceManagerMain"}},
    {Addon::Explorer,          {Kind::Function, "Plugins.Extensions.kelmoMenu.zqtPlugins.ViZurudovo.plugin",    "main"}},
    {Addon::Guide,             {Kind::Function, "Plugins.Extensions.kelmoMenu.zqtPlugins.norvexTVGuide.plugin", "main"}},
    {Addon::MovieCentre,       {Kind::Function, "Plugins.Extensions.EnhancedMovieCenter.plugin",                "recordingsOpen"}},
    {Addon::NetworkSetup,      {Kind::Screen,   "Screens.NetworkSetup",                                         "NetworkAdapterSelection"}},
    {Addon::OScamInfo,         {Kind::Screen,   "Screens.OScamInfo",                                            "OscamInfoMenu"}},
    {Addon::OtherCamManager,   {Kind::Function, "Plugins.Extensions.CAMDManager.plugin",                        "startConfig"}},
    {Addon::RecordingSettings, {Kind::Screen,   "Screens.Recordings",                                           "RecordingSettings"}},
    {Addon::SignalInfo,        {Kind::Screen,   "Plugins.SystemPlugins.InfoSignal.plugin",                      "InfoSignal"}},
    {Addon::SkinSelector,      {Kind::Screen,   "Screens.SkinSelector",                                         "SkinSelector"}},
    {Addon::StreamingClients,  {Kind::Screen,   "Screens.StreamingClientsInfo",                                 "StreamingClientsInfo"}},
    {Addon::SystemUtility,     {Kind::Function, "Plugins.Extensions.GlassSysUtil.plugin",                       "main"}},
    {Addon::TimerList,         {Kind::Screen,   "Screens.TimerEdit",                                            "TimerEditList"}},
    {Addon::Updater,           {Kind::Function, "Plugins.Extensions.kelmoMenu.zqtPlugins.zivezuzezZQT.plugin",  "main"}},
    {Addon::VideoSetup,        {Kind::Screen,   "Screens.VideoMode",                                            "VideoSetup"}},
    {Addon::VideoTune,         {Kind::Screen,   "Plugins.SystemPlugins.VideoTune.VideoFinetune",                "VideoFinetune"}},
});

struct ModuleFile {
    const char* stem;
    /// Separated by blanks, in the order in which they are tried.
    const char* endings;
};

constexpr auto moduleFiles = std::to_array<std::pair<Addon, ModuleFile>>({
    {Addon::Backups,          {"Plugins/Extensions/kelmoMenu/zqtPlugins/zqtBackups/plugin", ".pyo .so .py .pyc"}},
    {Addon::CamManager,       {"Plugins/Extensions/kelmoMenu/zqtPlugins/zqtCAMD/plugin",    ".pyo .so .py .pyc"}},
    {Addon::CCcamInfo,        {"Screens/CCcamInfo",                                         ".pyo .pyc .py"}},
    {Addon::DeviceManager,    {"Plugins/SystemPlugins/DeviceManager/plugin",                ".pyo .py .pyc"}},
    {Addon::Explorer,         {"Plugins/Extensions/kelmoMenu/zqtPlugins/ViZurudovo/plugin", ".pyo .so .pyc .py"}},
    {Addon::OScamInfo,        {"Screens/OScamInfo",                                         ".pyo .py .pyc"}},
    {Addon::OtherCamManager,  {"Plugins/Extensions/CAMDManager/plugin",                     ".pyo .so"}},
    {Addon::SignalInfo,       {"Plugins/SystemPlugins/InfoSignal/plugin",                   ".pyo .so .py .pyc"}},
    {Addon::SkinSelector,     {"Screens/SkinSelector",                                      ".pyo .py .pyc"}},
    {Addon::StreamingClients, {"Screens/StreamingClientsInfo",                              ".pyo .so .py .pyc"}},
    {Addon::SystemUtility,    {"Plugins/Extensions/GlassSysUtil/plugin",                    ".pyo .py .pyc"}},
    {Addon::VideoTune,        {"Plugins/SystemPlugins/VideoTune/plugin",                    ".pyo .py .pyc"}},
});
// clang-format on

Dynamic load(Addon addon)
{
    const Entry& entry = lookUp(entries, addon);
    return imported(entry.module, entry.name);
}

Dynamic infoBarClass()
{
    return imported("Screens.InfoBar", "InfoBar");
}

} // namespace

bool isInstalled(Addon addon)
{
    const ModuleFile& file = lookUp(moduleFiles, addon);
    return std::ranges::any_of(words(file.endings), [&](const std::string& ending) {
        return fileExists(std::string{"/usr/lib/enigma2/python/"} + file.stem + ending);
    });
}

void launch(Addon addon, const Session& session)
{
    const Dynamic entry = load(addon);
    if (lookUp(entries, addon).kind == Kind::Function)
        entry(session);
    else if (addon == Addon::SignalInfo)
        session.open(entry, {{"allowzap", false}});
    else
        session.open(entry);
}

void launchExplorer(const Session& session, std::string_view path)
{
    load(Addon::Explorer)(session, path);
}

void launchGuide(const Session& session)
{
    const auto infoBar = InfoBar::running();
    const Dynamic guide = load(Addon::Guide);
    if (infoBar)
        guide(session, member(*infoBar, "servicelist"));
}

std::optional<InfoBar> InfoBar::running()
{
    const Dynamic type = infoBarClass();
    return type.isNone() ? std::nullopt : type.attr("instance").as<std::optional<InfoBar>>();
}

void InfoBar::openEventView() const
{
    infoBarClass().attr("openEventView")(*this);
}

void InfoBar::showMovies() const
{
    infoBarClass().attr("showMovies")(*this);
}

Updater::Updater()
    : devupdates_{imported(lookUp(entries, Addon::Updater).module, "devupdates")},
      guardatxt_{imported(lookUp(entries, Addon::Updater).module, "guardatxt")}
{}

std::optional<Updater::News> Updater::devupdates() const
{
    const Dynamic answer = Dynamic{devupdates_}(false);
    if (answer[0].isNone())
        return std::nullopt;

    News news{.notes = answer[0].text(), .toKeep = {}};
    if (answer[1].truth())
        news.toKeep.emplace(answer[1]);
    return news;
}

void Updater::guardatxt(const Object& text) const
{
    Dynamic{guardatxt_}(text);
}

} // namespace rediri::host
