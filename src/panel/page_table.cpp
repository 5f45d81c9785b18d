#include "panel/page_table.h"

#include "host/runtime.h"
#include "host/translation.h"

#include <array>

namespace rediri {
namespace {

struct Category {
    const char* title;
    const char* description;
    Page page;
};

constexpr auto categories = std::to_array<Category>({
    {N_("Record"), N_("Current recording information"), Page::Record},
    {N_("Tuning"), N_("Information about tunning and current channel"), Page::Tuning},
    {N_("Storage"), N_("Hard disk devices information"), Page::Storage},
    {N_("Memory"), N_("Free memory table"), Page::Memory},
    {N_("Emulation"), N_("Information for cams and emulation"), Page::Emulation},
    {N_("Net"), N_("Network conection information"), Page::Net},
    {N_("Hardware"), N_("Cpu, model information"), Page::Hardware},
    {N_("Display"), N_("AV settings, skin information"), Page::Display},
    {N_("Operating system"), N_("Current operating system information"), Page::OperatingSystem},
    {N_("Processes"), N_("List of current processes running"), Page::Processes},
    {N_("Norvex"), N_("About this panel..."), Page::About},
});

host::Field<std::vector<host::Object>> publishedTable()
{
    return host::moduleField<std::vector<host::Object>>("listamenu");
}

} // namespace

void publishPageTable()
{
    std::vector<host::Object> rows;
    rows.reserve(categories.size());
    for (const auto& [title, description, page] : categories)
        rows.push_back(host::Object::tuple({_(title), _(description), page}));
    publishedTable().set(rows);
}

std::vector<PageEntry> listamenu()
{
    std::vector<PageEntry> entries;
    for (const host::Object& row : publishedTable().get()) {
        const std::vector<host::Object> cells = row.items();
        entries.push_back({cells.at(0).text(), cells.at(1).text(), cells.at(2).as<Page>()});
    }
    return entries;
}

} // namespace rediri
