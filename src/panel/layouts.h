#pragma once

#include <string>

// The screens in the host's markup, for the screen size and the language in force.
namespace rediri {

std::string panelLayout();
std::string launcherLayout();

/// The window title, to which the panel adds a summary once it is shown.
std::string windowTitle();

} // namespace rediri
