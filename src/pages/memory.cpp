#include "pages/pages.h"

#include "base/file.h"
#include "base/forgive.h"
#include "base/text.h"
#include "host/settings.h"
#include "host/system.h"
#include "host/translation.h"
#include "lists/detail_list.h"

namespace rediri {
namespace {

/// The last thing that the kernel's log says of how it shared out the RAM.
std::optional<std::string> readAllocation()
{
    constexpr auto log = "/var/log/dmesg";
    constexpr auto mark = "Memory: ";

    // The host's search fails on a log that is not UTF-8. Ours does not.
    if (!forgive([=] { return host::fileContains(log, mark); }).value_or(true))
        return std::nullopt;

    std::optional<std::string> allocation;
    for (const std::string& line : lines(readText(log))) {
        if (contains(line, mark))
            allocation = secondPiece(line, mark);
    }
    return allocation;
}

std::string inSpanish(std::string_view allocation)
{
    return replaced(allocation, {{"K", "KB"},
                                 {"/", " de "},
                                 {" (", "\n("},
                                 {"available", "disponibles"},
                                 {"cma-reserved", "reservada a memoria contigua"},
                                 {"reserved", "reservada"},
                                 {"kernel code", "código kernel"},
                                 {"highmem", "reservada a memoria alta"},
                                 {"bss, ", "bss,\n"}});
}

} // namespace

PageContent memoryPage(Panel& panel)
{
    accionlista(panel);
    if (const auto ram = readAllocation()) {
        const bool spanish = host::settingText(host::Setting::Language) == "es_ES";
        panel.systemram->setText(_("RAM allocation:\n") + (spanish ? inSpanish(*ram) : *ram));
    }
    return {.texto = "  ", .actualizar = true};
}

} // namespace rediri
