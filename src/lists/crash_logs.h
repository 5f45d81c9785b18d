#pragma once

#include "panel/panel.h"

#include <optional>
#include <string>
#include <vector>

namespace rediri {

/// Which files are crash logs, in the viewer's terms.
inline constexpr const char* crashLogPattern = "/home/root/logs/enigma2_crash_*.log";

/// The paths of the host's crash logs, newest first; none if their folder cannot be read.
std::vector<std::string> findCrashLogs();

/// Lists the crash logs in `craslogs`. With `siultimo` it answers the newest.
std::optional<std::string> devcras(Panel& panel, bool siultimo = false);

std::string noCrashLogsText();

} // namespace rediri
