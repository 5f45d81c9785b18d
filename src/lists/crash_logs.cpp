#include "lists/crash_logs.h"

#include "base/file.h"
#include "base/forgive.h"
#include "host/translation.h"

#include <functional>
#include <map>

namespace rediri {

std::vector<std::string> findCrashLogs()
{
    constexpr auto folder = "/home/root/logs/";

    std::multimap<decltype(FolderEntry::changed), std::string, std::greater<>> newestFirst;
    for (const auto& [name, changed] : folderEntries(folder)) {
        if (name.starts_with("enigma2_crash_") && name.ends_with(".log"))
            newestFirst.emplace(changed, name);
    }

    std::vector<std::string> paths;
    paths.reserve(newestFirst.size());
    for (const auto& [changed, name] : newestFirst)
        paths.push_back(folder + name);
    return paths;
}

std::optional<std::string> devcras(Panel& panel, bool siultimo)
{
    const auto paths = forgive(&findCrashLogs).value_or(std::vector<std::string>{});
    panel.craslogs.set(paths);
    if (!siultimo || paths.empty())
        return std::nullopt;
    return paths.front();
}

std::string noCrashLogsText()
{
    return _("No crashlogs found in path: /home/root/logs/");
}

} // namespace rediri
