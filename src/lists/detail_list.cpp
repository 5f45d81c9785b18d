#include "lists/detail_list.h"

#include "base/file.h"
#include "base/forgive.h"
#include "host/system.h"
#include "host/translation.h"
#include "lists/memory_table.h"
#include "lists/rows.h"
#include "lists/storage.h"
#include "probes/recordings.h"
#include "probes/runner.h"

#include <algorithm>

namespace rediri {
namespace {

struct Details {
    std::vector<DetailRow> rows{};
    /// The text below the rows.
    std::string texto = " ";
};

DetailRow recordingRow(const Recording& recording)
{
    return {.texto1 = recording.nomcan + " - " + recording.nombre,
            .texto2 = recording.duracion + "(+" + recording.faltan + ")",
            .texto3 = recording.inicio,
            .texto4 = recording.fin,
            .texto5 = realText(recording.valor) + "%",
            .imagen1 = icon::recording,
            .progreso = recording.valor};
}

Details recordingDetails()
{
    const std::vector<Recording> recordings = inforecord();
    Details details{.texto = ""};
    if (recordings.size() == 1)
        details.texto = _("File name") + ": " + recordings.front().archivo;
    for (const Recording& recording : recordings)
        details.rows.push_back(recordingRow(recording));
    return details;
}

Details storageDetails()
{
    Details details;
    // The descriptions that have a row.
    std::vector<std::string> li;
    for (const host::Partition& partition : host::mountedPartitions()) {
        const std::string description = partitionDescription(partition.description);
        if (std::ranges::count(li, description) > 0)
            continue;

        const auto space = forgive([&] { return fileSystemSpace(partition.mountPoint + "/"); });
        if (space) {
            li.push_back(description);
            details.rows.push_back(partitionRow(description, partition.mountPoint, *space));
        }
    }
    return details;
}

Details memoryDetails()
{
    return {.rows = memoryRows(forgive([] { return outputOf({"free"}); }).value_or(""))};
}

Details detailsOf(Page page)
{
    switch (page) {
    case Page::Record:
        return recordingDetails();
    case Page::Storage:
        return storageDetails();
    case Page::Memory:
        return memoryDetails();
    default:
        return {};
    }
}

} // namespace

std::string accionlista(Panel& panel)
{
    const Page page = panel.inicio.get();
    panel.listainfo->selectionEnabled(page == Page::Storage);

    const Details details = detailsOf(page);
    // The rows for the widget.
    std::vector<host::Row> templista;
    templista.reserve(details.rows.size());
    for (const DetailRow& detail : details.rows)
        templista.push_back(IniciaSelListEntryInfo(detail));

    panel.listainfo->setList(templista);
    panel.listainfo->show();
    return details.texto;
}

} // namespace rediri
