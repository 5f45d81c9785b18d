#pragma once

// Binding the host's names as globals of the module, where the faces look them up at each use.
// A missing module or member fails the load, whether or not any code uses it.
namespace rediri::host {

/// The GUI, the services, the settings and the menu plug-in.
void bindFrameworkNames();

/// The hardware descriptions. Only the front-processor reader may be missing.
void bindHardwareNames();

} // namespace rediri::host
