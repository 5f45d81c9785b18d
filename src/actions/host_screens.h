#pragma once

#include "host/addons.h"
#include "panel/panel.h"

#include <string>

// Handing over to the host's screens and to other plug-ins.
namespace rediri {

/// An addon that is missing or fails does nothing. Answers whether it started.
bool tryToLaunch(host::Addon addon, const host::Session& session);

void showMovies(Panel& panel);
void showEvent(Panel& panel);
void showGuide(Panel& panel);
void exploreSelectedPartition(Panel& panel);
void showHardDiskMenu(Panel& panel);

/// Opens the host's set-up menu with the id `nombreid`, if there is one.
void ejecutaMenu2(Panel& panel, const std::string& nombreid);

/// That menu's close callback. It has nothing to do.
void MenuClosed(Panel& panel, const host::Object& dummy);

/// Starts the first installed plug-in whose name is the translation of `nombre`.
void ejecutaPlugin(Panel& panel, const std::string& nombre);

} // namespace rediri
