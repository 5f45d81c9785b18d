#pragma once

#include "host/object.h"
#include "host/session.h"

#include <string>
#include <string_view>
#include <vector>

namespace rediri::host {

/// How a plug-in presents itself to the host.
class PluginDescriptor : public Face {
public:
    using Face::Face;

    /// One whose `hook` the host asks for entries whenever it builds a menu.
    static PluginDescriptor forMenus(std::string_view name, std::string_view description,
                                     const Object& hook);

    /// Those of every plug-in that a viewer can start from a menu.
    static std::vector<PluginDescriptor> installed();

    bool isNamed(std::string_view name) const;
    void start(const Session& session) const;
};

/// An entry that a plug-in offers for a menu.
class MenuEntry : public Face {
public:
    using Face::Face;

    static MenuEntry create(std::string_view text, const Object& onPick, std::string_view key,
                            int weight);
};

} // namespace rediri::host
