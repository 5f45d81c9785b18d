#include "lists/lookups.h"

#include "base/table.h"
#include "probes/formatters.h"

#include <algorithm>

namespace rediri {
namespace {

bool isMarker(const host::ListedService& entry)
{
    return entry.reference.starts_with("1:64:");
}

} // namespace

std::vector<TunerRow> getFEData(const host::TunerData& frontendDataOrg)
{
    const auto converter = host::TunerDataConverter::load();
    if (frontendDataOrg.isEmpty())
        return {};

    const host::Transponder readable = converter.readable(frontendDataOrg);
    const host::Transponder coded = frontendDataOrg.coded();
    return tunerRows(lookUp(coded, host::Tuning::TunerType), readable);
}

Value getServiceInfoValue(Panel& panel, int what)
{
    const auto info = panel.info.get();
    if (!info)
        return "";

    const Integer value = info->number(what);
    if (value == host::ServiceInformation::isText)
        return info->text(what);
    if (value == host::ServiceInformation::unavailable)
        return "N/A";
    return value;
}

std::vector<std::string> getListFromRef(const host::ServiceReference& ref)
{
    std::vector<std::string> names;
    for (const host::ListedService& bouquet : ref.contents()) {
        for (const auto& entry : host::ServiceReference::parse(bouquet.reference).contents()) {
            if (!isMarker(entry))
                names.push_back(withoutNameMarks(entry.name));
        }
    }
    return names;
}

std::string getServiceNumber(Panel& panel, const std::string& name, const std::string& ref)
{
    std::vector<std::string> names;
    if (ref.starts_with("1:0:2"))
        names = panel.radio_list.get();
    else if (ref.starts_with("1:0:1"))
        names = panel.tv_list.get();

    const auto found = std::ranges::find(names, name);
    return found == names.end() ? "" : std::to_string(found - names.begin() + 1);
}

} // namespace rediri
