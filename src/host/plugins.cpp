#include "host/plugins.h"

#include "host/dynamic.h"

namespace rediri::host {

PluginDescriptor PluginDescriptor::forMenus(std::string_view name, std::string_view description,
                                            const Object& hook)
{
    const Dynamic type = global("PluginDescriptor");
    return PluginDescriptor{type.call({}, {{"name", shown(name)},
                                           {"description", shown(description)},
                                           {"where", type.attr("WHERE_MENU")},
                                           {"fnc", hook}})};
}

std::vector<PluginDescriptor> PluginDescriptor::installed()
{
    const Dynamic registry = imported("Components.PluginComponent", "plugins");
    const Object places = Object::list({});
    for (const char* place :
         {"WHERE_PLUGINMENU", "WHERE_MENU", "WHERE_EXTENSIONSMENU", "WHERE_EVENTINFO"})
        places.append(global("PluginDescriptor").attr(place));
    return registry.attr("getPlugins")(places).as<std::vector<PluginDescriptor>>();
}

bool PluginDescriptor::isNamed(std::string_view name) const
{
    return member(*this, "name").equals(name);
}

void PluginDescriptor::start(const Session& session) const
{
    Dynamic{*this}.call({}, {{"session", session}});
}

MenuEntry MenuEntry::create(std::string_view text, const Object& onPick, std::string_view key,
                            int weight)
{
    return MenuEntry{Object::tuple({shown(text), onPick, key, weight})};
}

} // namespace rediri::host
