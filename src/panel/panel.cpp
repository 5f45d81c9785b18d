#include "panel/panel.h"

#include "host/menu_plugin.h"

namespace rediri {

using namespace std::chrono_literals;

Panel::Panel(host::Object screen) : Screen{std::move(screen)} {}

void stopTimers(Panel& panel)
{
    panel.TimerActualizar->stop();
    panel.TimerCarga->stop();
    panel.TimerTemp->stop();
}

void scheduleRefresh(Panel& panel)
{
    panel.TimerActualizar->startOnce(15s);
}

void actualizaScrolls(Panel& panel)
{
    constexpr int itemHeight = 25;
    host::norvexSB(panel, "barrapix", itemHeight);
}

} // namespace rediri
