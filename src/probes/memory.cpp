#include "probes/memory.h"

#include "base/file.h"
#include "base/forgive.h"
#include "base/text.h"
#include "host/translation.h"
#include "probes/formatters.h"

#include <algorithm>

namespace rediri {
namespace {

/// In bytes.
struct Memory {
    Integer total = 0;
    Integer free = 0;
};

Memory readMemory()
{
    Memory memory;
    for (const std::string& line : lines(readText("/proc/meminfo"))) {
        const std::vector<std::string> columns = words(line);
        const auto bytes = [&] { return product(parseInteger(columns.at(1)), 1024); };
        if (std::ranges::count(columns, "MemTotal:") > 0)
            memory.total = bytes();
        if (std::ranges::count(columns, "MemFree:") > 0)
            memory.free = bytes();
    }
    return memory;
}

std::string summary(const Memory& memory)
{
    if (memory.total <= 0)
        return {};
    const std::vector<std::string> amountAndUnit = words(Humanizer(memory.free));
    return "RAM " + _("Free") + ": " + before(amountAndUnit.at(0), ".") + " " +
           amountAndUnit.at(1) + " (" + std::to_string(wholePercent(memory.free, memory.total)) +
           "%) " + Humanizer(memory.total);
}

} // namespace

std::string getMemoria()
{
    return forgive([] { return summary(readMemory()); }).value_or(" err mem");
}

} // namespace rediri
