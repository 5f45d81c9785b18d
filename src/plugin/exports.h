#pragma once

// The tables that present our functions and classes to the runtime.
namespace rediri {

/// Everything that can be called without a screen, with its constants and the list classes.
void exportFunctions();

/// The two screen classes, each with its layout, and the hooks through which the host finds them.
void exportScreens();

} // namespace rediri
