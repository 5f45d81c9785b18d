#include "plugin/registration.h"

#include "host/runtime.h"
#include "host/translation.h"

namespace rediri {

std::string pluginName()
{
    return _("Advanced Information Panel");
}

std::vector<host::PluginDescriptor> Plugins()
{
    return {host::PluginDescriptor::forMenus(pluginName(), _("norvex Advanced Information Panel"),
                                             host::own("start_from_mainmenu"))};
}

std::vector<host::MenuEntry> start_from_mainmenu(const Value& menuid)
{
    constexpr int weight = 1;
    if (!isText(menuid, "information"))
        return {};
    return {host::MenuEntry::create(pluginName(), host::own("iniciainfo"), "RediRi", weight)};
}

void iniciainfo(const host::Session& session)
{
    session.open(host::own("RediRi"));
}

} // namespace rediri
