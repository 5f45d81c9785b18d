#include "probes/recordings.h"

#include "base/forgive.h"
#include "base/text.h"
#include "base/unicode.h"
#include "host/record_timer.h"
#include "host/runtime.h"
#include "host/session.h"
#include "host/translation.h"

namespace rediri {
namespace {

constexpr auto noFile = "NA";

std::string remainingText(double minutes)
{
    if (minutes >= 1)
        return std::to_string(truncated(minutes)) + " " + _("mins");
    return std::to_string(truncated(minutes * 60)) + " " + _("secs");
}

Recording describe(const host::RecordTimer& timer, std::string name, std::string file)
{
    const Integer begin = timer.begin();
    const Integer end = timer.end();
    const Integer length = difference(end, begin);
    const double now = host::now();
    const Integer percent =
        length == 0 ? 100 : wholePercent(difference(truncated(now), begin), length);

    return {.nombre = std::move(name),
            .nomcan = timer.channelName(),
            .inicio = host::timeOfDay(begin),
            .fin = host::timeOfDay(end),
            .duracion = realText(toReal(length) / 60) + " " + _("mins"),
            .faltan = remainingText((toReal(end) - now) / 60),
            .cvan = realText((now - toReal(begin)) / 60),
            .valor = toReal(percent),
            .archivo = std::move(file)};
}

} // namespace

host::Field<std::string> filename()
{
    return host::moduleField<std::string>("filename");
}

bool grabando(const host::Screen& selfse)
{
    return selfse.session().isRecording();
}

std::vector<Recording> inforecord()
{
    std::vector<Recording> recordings;
    filename().set("");
    for (const host::RecordTimer& timer : host::RecordTimer::all()) {
        if (!timer.isActive())
            continue;

        std::string name = timer.name();
        std::string file = noFile;
        forgive([&] {
            const Value path = timer.fileName();
            if (characterCount(name) < 2)
                name = afterLast(std::get<std::string>(path), '/');
            file = textForm(path);
        });

        filename().set(file);
        if (file != noFile)
            recordings.push_back(describe(timer, std::move(name), std::move(file)));
    }
    return recordings;
}

} // namespace rediri
