#include "lists/process_list.h"

#include "base/forgive.h"
#include "base/text.h"
#include "lists/rows.h"
#include "probes/runner.h"

namespace rediri {
namespace {

std::string listing(SubView view)
{
    if (view == SubView::KernelMessages)
        return outputOf({"dmesg"});
    // Without its line of column headings.
    return after(outputOf({"ps"}), "\n").value_or("");
}

} // namespace

std::string accionlistaproc(Panel& panel)
{
    panel.listaproc->selectionEnabled(false);

    // The rows for the widget.
    std::vector<host::Row> templista;
    if (panel.inicio.get() == Page::Processes) {
        const SubView view = panel.tarea.get();
        for (const std::string& line : lines(forgive([=] { return listing(view); }).value_or("")))
            templista.push_back(IniciaSelListEntryLista(line));
    }

    panel.listaproc->setList(templista);
    panel.listaproc->show();
    return " ";
}

} // namespace rediri
