#include "lists/memory_table.h"

#include "base/forgive.h"
#include "base/table.h"
#include "base/text.h"
#include "host/translation.h"
#include "probes/formatters.h"

#include <algorithm>
#include <array>

namespace rediri {
namespace {

using Columns = std::vector<std::string>;

enum Column : std::size_t {
    KindColumn = 0,
    SizeColumn = 1,
    UsedColumn = 2,
    FreeColumn = 3,
    CacheColumn = 5
};

struct Kind {
    const char* label;
    Integer icon;
};

constexpr std::string_view ramWord = "Mem:";
constexpr std::string_view totalWord = "Total:";

constexpr auto kinds = std::to_array<std::pair<std::string_view, Kind>>({
    {ramWord, {N_("Ram memory"), icon::ram}},
    {"Swap:", {N_("Swap memory"), icon::otherStorage}},
    {totalWord, {N_("Total memory"), icon::totalMemory}},
});

/// In bytes.
struct Usage {
    Integer size = 0;
    Integer used = 0;
    Integer free = 0;
};

Integer bytesIn(const Columns& columns, Column column)
{
    return product(parseInteger(columns.at(column)), 1024);
}

/// The cache counts as used. An older "free" has counted it already, hence the limit.
Integer usedRam(const Columns& columns, Integer size)
{
    // The amount of cache.
    const Integer addint = columns.size() > CacheColumn ? bytesIn(columns, CacheColumn) : 0;
    const Integer used = sum(bytesIn(columns, UsedColumn), addint);
    const auto notFree = forgive([&] { return difference(size, bytesIn(columns, FreeColumn)); });
    return std::min(used, notFree.value_or(used));
}

/// Each figure goes into the totals as soon as it is read, even if a later one is unsound.
Usage readUsage(const Columns& columns, Usage& totals)
{
    Usage usage;
    usage.size = bytesIn(columns, SizeColumn);
    totals.size = sum(totals.size, usage.size);
    usage.used = columns[KindColumn] == ramWord ? usedRam(columns, usage.size)
                                                : bytesIn(columns, UsedColumn);
    totals.used = sum(totals.used, usage.used);
    usage.free = bytesIn(columns, FreeColumn);
    totals.free = sum(totals.free, usage.free);
    return usage;
}

DetailRow usageRow(std::string_view word, const Usage& usage, Integer cache)
{
    const Kind* kind = findIn(kinds, word);
    std::string label = kind ? _(kind->label) : without(word, ":");
    if (cache > 0)
        label += " - " + _("Cache") + ": " + Humanizer(cache) + " ";

    const Integer percent = wholePercent(usage.used, usage.size);
    return {.texto1 = label,
            .texto2 = _("Size") + " " + Humanizer(usage.size),
            .texto3 = _("Used") + " " + Humanizer(usage.used),
            .texto4 = _("Free") + " " + Humanizer(usage.free),
            .texto5 = std::to_string(percent) + "%",
            .imagen1 = kind ? kind->icon : icon::otherMemory,
            .progreso = percent};
}

} // namespace

std::vector<DetailRow> memoryRows(std::string_view output)
{
    std::vector<DetailRow> rows;
    Usage totals;
    // Whether the output has totals of its own.
    bool haytotal = false;

    for (const std::string& line : lines(after(output, "\n").value_or(""))) {
        const Columns columns = words(line);
        if (columns.empty())
            continue;
        haytotal = haytotal || columns[KindColumn] == totalWord;

        if (const auto usage = forgive([&] { return readUsage(columns, totals); })) {
            const auto cache = forgive([&] { return bytesIn(columns, CacheColumn); });
            rows.push_back(usageRow(columns[KindColumn], *usage, cache.value_or(0)));
        }
    }
    if (!haytotal && totals.size != 0)
        rows.push_back(usageRow(totalWord, totals, 0));
    return rows;
}

} // namespace rediri
