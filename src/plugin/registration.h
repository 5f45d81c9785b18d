#pragma once

#include "base/value.h"
#include "host/plugins.h"
#include "host/session.h"

#include <string>
#include <vector>

namespace rediri {

/// The plug-in's name as the viewer reads it.
std::string pluginName();

/// What the host asks a plug-in for first.
std::vector<host::PluginDescriptor> Plugins();

/// Our entries for the menu that the host is building: one for Information, none for the others.
std::vector<host::MenuEntry> start_from_mainmenu(const Value& menuid);

/// Opens the launcher when the viewer picks that entry.
void iniciainfo(const host::Session& session);

} // namespace rediri
