#include "panel/waiting.h"

#include "host/translation.h"

namespace rediri {

using namespace std::chrono_literals;

void showWaiting(Panel& panel)
{
    panel.textoinfo->setText("\n" + _("Wait..."));
    panel.titulo->setText(" ");
    panel.listainfo->hide();
    panel.listaproc->hide();
}

void hideColourKeys(Panel& panel)
{
    panel.key_red->hide();
    panel.img_red->hide();
    panel.key_blue->hide();
    panel.img_blue->hide();
    panel.key_green->hide();
    panel.img_green->hide();
    panel.key_yellow->hide();
    panel.img_yellow->hide();
}

void leaveKernelMessages(Panel& panel)
{
    if (panel.tarea.get() == SubView::KernelMessages)
        panel.tarea.set(SubView::Normal);
}

void cargar(Panel& panel)
{
    showWaiting(panel);
    hideColourKeys(panel);
    leaveKernelMessages(panel);
    panel.TimerCarga->startOnce(200ms);
}

} // namespace rediri
