#include "actions/stop_recording.h"

#include "actions/colour_keys.h"
#include "base/forgive.h"
#include "base/table.h"
#include "base/unicode.h"
#include "host/translation.h"
#include "pages/builder.h"
#include "probes/recordings.h"

namespace rediri {
namespace {

using host::RecordTimer;

void askToStop(Panel& panel, const RecordTimer& timer)
{
    panel.session().ask(panel.method("stopRecordConfirmation"),
                        _("Stop current recording?") + ":\n" + timer.name());
}

std::string choiceText(const RecordTimer& timer)
{
    std::string name = timer.name();
    if (characterCount(name) > 17)
        name = characters(name, 0, 15) + "...";
    return name + " (" + host::timeOfDay(timer.begin()) + " - " + host::timeOfDay(timer.end()) +
           ") " + timer.channelName() + " ";
}

/// A recording is known by its file. One without a file could be taken for another such.
bool isSameRecording(const RecordTimer& timer, const RecordTimer& chosen)
{
    const Value file = chosen.fileName();
    if (isAbsent(file) || isText(file, ""))
        return timer.object().isSameAs(chosen.object());
    return timer.fileName() == file;
}

void stop(Panel& panel, const RecordTimer& chosen)
{
    for (const RecordTimer& timer : RecordTimer::all()) {
        if (!timer.isRunning() || timer.onlyZaps() || !isSameRecording(timer, chosen))
            continue;

        panel.TimerActualizar->stop();
        panel.TimerTemp->stop();
        if (timer.repeats())
            return;

        timer.remove();
        if (!grabando(panel))
            cargaacciones(panel);
        buildList(panel);
    }
}

} // namespace

void stopRecording(Panel& panel)
{
    if (grabando(panel))
        detengrab(panel);
}

void detengrab(Panel& panel)
{
    std::vector<RecordTimer> running;
    for (const RecordTimer& timer : RecordTimer::all()) {
        if (timer.isActive() && forgive([&] { timer.fileName(); }))
            running.push_back(timer);
    }
    panel.listarec.set(running);
    panel.tmrecord.set(running.empty() ? std::nullopt : std::optional{running.back()});

    if (running.size() > 1)
        seleGrab(panel);
    else if (!running.empty())
        askToStop(panel, running.front());
}

void seleGrab(Panel& panel)
{
    constexpr std::size_t rowsWithKeys = 10;

    std::vector<host::Choice> choices;
    // The key of each row.
    std::vector<std::string> nkeys;
    for (const RecordTimer& timer : panel.listarec.get()) {
        // The row's position.
        const std::size_t conta = choices.size();
        choices.push_back({choiceText(timer), std::to_string(conta)});
        nkeys.push_back(conta < rowsWithKeys ? std::to_string(conta + 1) : "");
    }
    if (!choices.empty())
        panel.session().choose(panel.method("cbseleGrab"), _("Select Record to stop"), choices,
                               nkeys);
}

void cbseleGrab(Panel& panel, const host::ChoiceAnswer& answer)
{
    if (answer.value().empty())
        return;
    const RecordTimer chosen = itemAt(panel.listarec.get(), parseInteger(answer.value()));
    panel.tmrecord.set(chosen);
    askToStop(panel, chosen);
}

void stopRecordConfirmation(Panel& panel, bool confirmed)
{
    const auto chosen = panel.tmrecord.get();
    if (confirmed && chosen)
        forgive([&] { stop(panel, *chosen); });
}

} // namespace rediri
