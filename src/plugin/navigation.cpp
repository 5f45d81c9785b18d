#include "plugin/navigation.h"

#include "actions/colour_keys.h"
#include "base/table.h"
#include "host/translation.h"
#include "pages/builder.h"
#include "panel/page_table.h"
#include "panel/waiting.h"
#include "plugin/launcher.h"
#include "plugin/registration.h"

namespace rediri {
namespace {

using namespace std::chrono_literals;

enum class Direction { Back, Forward };

/// Moves a list's selection by one row, from either end to the other.
void step(const host::List& list, Direction direction)
{
    const int last = list.rowCount() - 1;
    if (last < 0)
        return;

    const bool back = direction == Direction::Back;
    if (list.selectionIndex() == (back ? 0 : last))
        list.moveToIndex(back ? last : 0);
    else if (back)
        list.up();
    else
        list.down();
}

void moveCursor(Panel& panel, Direction direction)
{
    stopTimers(panel);
    step(panel.lista.get(), direction);
    panel.upagina.set(false);
    panel.TimerTemp->startOnce(2s);
}

template <class Widget>
void turnPage(const Widget& widget, Direction direction)
{
    if (direction == Direction::Back)
        widget.pageUp();
    else
        widget.pageDown();
}

void moveWithinPage(Panel& panel, Direction direction)
{
    if (panel.inicio.get() == Page::Storage) {
        step(panel.listainfo.get(), direction);
    } else {
        turnPage(panel.textoinfo.get(), direction);
        for (const host::List& list : {panel.listainfo.get(), panel.listaproc.get()}) {
            // The host's lists turn their pages only while they show a selection.
            list.selectionEnabled(true);
            turnPage(list, direction);
            list.selectionEnabled(false);
        }
    }
    panel.upagina.set(direction == Direction::Forward);
}

} // namespace

void key_up(Panel& panel)
{
    moveCursor(panel, Direction::Back);
}

void key_down(Panel& panel)
{
    moveCursor(panel, Direction::Forward);
}

void key_left(Panel& panel)
{
    moveWithinPage(panel, Direction::Back);
}

void key_right(Panel& panel)
{
    moveWithinPage(panel, Direction::Forward);
}

void key_left2(Panel& panel)
{
    step(panel.listainfo.get(), Direction::Back);
}

void key_right2(Panel& panel)
{
    step(panel.listainfo.get(), Direction::Forward);
}

void key_re(Panel& panel)
{
    stopTimers(panel);
    leaveKernelMessages(panel);
    if (panel.indice.get() == panel.lista->selectionIndex())
        buildList(panel);
    else
        cargar(panel);
}

void key_ok(Panel& panel)
{
    stopTimers(panel);
    if (panel.bloquear.get())
        return;

    showWaiting(panel);
    panel.bloquear.set(true);
    panel.inicio.set(itemAt(listamenu(), panel.lista->selectionIndex()).page);
    inicializa(panel);
}

void inicializa(Panel& panel)
{
    panel.bloquear.set(false);
    buildList(panel);
    cargaacciones(panel);
}

void key_info(Panel& panel)
{
    const std::string credits = _("By the developers, designers and testers of the Norvex team");
    panel.session().showInformation(pluginName() + "\n\n" + credits).setTitle(_("About"));
}

void exitPanel(Panel& panel)
{
    stopTimers(panel);
    panel.close(viewerLeaves);
}

} // namespace rediri
