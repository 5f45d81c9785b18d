#pragma once

#include "panel/panel.h"

#include <optional>
#include <string>
#include <vector>

namespace rediri {

/// Which files are crash logs, in the viewer's terms.
inline constexpr const char* crashLogPattern = "/home/root/logs/enigma2_crash_*.log";

/// The paths of the host's crash logs, newest first. Fails on a folder that cannot be read.
std::vector<std::string> findCrashLogs();

/// Lists in `craslogs` the crash logs that can be found. With `siultimo` it answers the newest.
std::optional<std::string> devcras(Panel& panel, bool siultimo = false);

std::string noCrashLogsText();

} // namespace rediri
