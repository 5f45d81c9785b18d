#include "host/names.h"

#include "base/forgive.h"
#include "base/text.h"
#include "fixed_values.h"
#include "host/dynamic.h"
#include "host/runtime.h"

#include <array>

namespace rediri::host {
namespace {

struct Group {
    const char* module;
    /// Separated by blanks. None means the module itself.
    std::string_view names;
};

constexpr auto frameworkGroups = std::to_array<Group>({
    {"Components.Label", "Label"},
    {"Components.MenuList", "MenuList"},
    {"Screens.ChannelSelection", "SimpleChannelSelection"},
    {"Components.MultiContent",
     "MultiContentEntryText MultiContentEntryPixmapAlphaBlend MultiContentEntryPixmapAlphaTest"},
    {"enigma", "eTimer eListboxPythonMultiContent getDesktop eServiceCenter gFont "
               "eServiceReference iServiceInformation BT_SCALE BT_KEEP_ASPECT_RATIO "
               "RT_HALIGN_RIGHT RT_HALIGN_LEFT RT_HALIGN_CENTER "
               "getBestPlayableServiceReference getE2Rev"},
    {"ServiceReference", "ServiceReference"},
    {"Components.Pixmap", "Pixmap MovingPixmap"},
    {"Tools.LoadPixmap", "LoadPixmap"},
    {"Components.Harddisk", "harddiskmanager"},
    {"RecordTimer", "AFTEREVENT"},
    {"Screens.ChoiceBox", "ChoiceBox"},
    {"Plugins.Plugin", "PluginDescriptor"},
    {"Screens.Screen", "Screen"},
    {"Screens.MessageBox", "MessageBox"},
    {"Screens.Standby", "TryQuitMainloop"},
    {"Components.ActionMap", "ActionMap"},
    {"Components.ScrollLabel", "ScrollLabel"},
    {"Tools.FuzzyDate", "FuzzyTime"},
    {"NavigationInstance", ""},
    {fixed::scrollBarModule, "norvexSB"},
    {"Components.config", "config getConfigListEntry ConfigEnableDisable ConfigYesNo ConfigText "
                          "ConfigClock ConfigNumber ConfigSelection ConfigSubsection "
                          "ConfigSubList ConfigSubDict ConfigDirectory"},
    {"Tools.HardwareInfo", "HardwareInfo"},
    {"time", "time"},
    {"Tools.Directories",
     "fileContains fileExists resolveFilename SCOPE_PLUGINS SCOPE_LANGUAGE SCOPE_SKIN"},
    {"Components.Language", "language"},
    {"boxbranding", "getImageVersion getImageBuild getMachineBrand getMachineName getMachineBuild "
                    "getDriverDate getImageDistro getOEVersion"},
    {"os", ""},
    {"Components.SystemInfo", "BoxInfo"},
    {"gettext", ""},
    {"skin", ""},
    {"Plugins.Extensions.kelmoMenu.plugin", "esHD fhd fontHD"},
});

void bind(const Group& group)
{
    const Dynamic globals{ownModule()};
    if (group.names.empty())
        globals.setAttr(group.module, importModule(group.module));
    for (const std::string& name : words(group.names))
        globals.setAttr(name, imported(group.module, name.c_str()));
}

} // namespace

void bindFrameworkNames()
{
    for (const Group& group : frameworkGroups)
        bind(group);
}

void bindHardwareNames()
{
    bind({"Components.About", "about"});

    // Whether the first source of the front-processor version failed.
    const bool errordream = !forgive([] { bind({"Tools.DreamboxHardware", "getFPVersion"}); });
    moduleField<bool>("errordream").set(errordream);
    if (errordream)
        forgive([] { bind({"Tools.StbHardware", "getFPVersion"}); });

    bind({"Components.NimManager", "nimmanager"});
}

} // namespace rediri::host
