#include "pages/builder.h"

#include "base/table.h"
#include "host/translation.h"
#include "pages/pages.h"
#include "panel/categories.h"
#include "panel/page_table.h"
#include "panel/waiting.h"
#include "probes/recordings.h"

#include <array>

namespace rediri {
namespace {

constexpr auto pages = std::to_array<std::pair<Page, PageContent (*)(Panel&)>>({
    {Page::Record, recordPage},
    {Page::Tuning, tuningPage},
    {Page::Hardware, hardwarePage},
    {Page::OperatingSystem, operatingSystemPage},
    {Page::Net, netPage},
    {Page::Storage, storagePage},
    {Page::Memory, memoryPage},
    {Page::Processes, processesPage},
    {Page::Display, displayPage},
    {Page::About, aboutPage},
    {Page::Emulation, emulationPage},
});

void showCategory(Panel& panel, Page page)
{
    const auto [index, rows] = cargalista(page, grabando(panel));
    panel.indice.set(index);
    if (!panel.iniciado.get())
        panel.lista->setList(rows);
    panel.iniciado.set(true);

    if (index >= 0) {
        panel.lista->moveToIndex(index);
        panel.titulo->setText(itemAt(listamenu(), index).description);
    }
}

PageContent contentOf(Panel& panel, Page page)
{
    const auto* build = findIn(pages, page);
    return build ? (*build)(panel) : PageContent{.texto = _("Information not avaiable")};
}

} // namespace

void buildList(Panel& panel)
{
    const Page page = panel.inicio.get();
    panel.TimerActualizar->stop();
    panel.TimerTemp->stop();
    showWaiting(panel);
    showCategory(panel, page);
    panel.actualizar.set(false);

    const PageContent content = contentOf(panel, page);

    panel.actualizar.set(content.actualizar);
    if (page != Page::Memory)
        panel.systemram->setText("");
    panel.textoinfo->setText(content.texto);
    if (content.actualizar)
        scheduleRefresh(panel);
    if (panel.upagina.get())
        panel.textoinfo->lastPage();
    if (!panel.iniciadoS.get()) {
        actualizaScrolls(panel);
        panel.iniciadoS.set(true);
    }
}

} // namespace rediri
