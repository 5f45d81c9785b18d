#include "host/service.h"

#include "base/table.h"
#include "host/dynamic.h"

#include <array>

namespace rediri::host {
namespace {

constexpr auto itemNames = std::to_array<std::pair<ServiceItem, const char*>>({
    {ServiceItem::Provider, "sProvider"},
    {ServiceItem::Aspect, "sAspect"},
    {ServiceItem::VideoWidth, "sVideoWidth"},
    {ServiceItem::VideoHeight, "sVideoHeight"},
    {ServiceItem::VideoPid, "sVideoPID"},
    {ServiceItem::AudioPid, "sAudioPID"},
    {ServiceItem::PcrPid, "sPCRPID"},
    {ServiceItem::PmtPid, "sPMTPID"},
    {ServiceItem::TextPid, "sTXTPID"},
    {ServiceItem::TransportStreamId, "sTSID"},
    {ServiceItem::NetworkId, "sONID"},
    {ServiceItem::ServiceId, "sSID"},
});

Dynamic serviceCentre()
{
    return global("eServiceCenter.getInstance")();
}

Object transponderIndex()
{
    return global("iServiceInformation.sTransponderData");
}

} // namespace

ServiceReference ServiceReference::parse(std::string_view text)
{
    return ServiceReference{global("eServiceReference")(text)};
}

bool ServiceReference::isSet() const
{
    return object().truth();
}

std::string ServiceReference::toString() const
{
    return member(*this, "toString")().textForm();
}

bool ServiceReference::isGroup() const
{
    return (member(*this, "flags").integer() & global("eServiceReference.isGroup").integer()) != 0;
}

ServiceReference ServiceReference::bestPlayable() const
{
    const Object ignored = global("eServiceReference")();
    return ServiceReference{global("getBestPlayableServiceReference")(*this, ignored, true)};
}

std::vector<ListedService> ServiceReference::contents() const
{
    const Dynamic list = serviceCentre().attr("list")(*this);
    std::vector<ListedService> services;
    for (const Object& pair : list.attr("getContent")("SN", true).items())
        services.push_back({Dynamic{pair}[0].text(), Dynamic{pair}[1].text()});
    return services;
}

int indexOf(ServiceItem item)
{
    return global("iServiceInformation").attr(lookUp(itemNames, item)).as<int>();
}

std::string ServiceInformation::name() const
{
    return member(*this, "getName")().text();
}

Integer ServiceInformation::number(int index) const
{
    return member(*this, "getInfo")(index).integer();
}

std::string ServiceInformation::text(int index) const
{
    return member(*this, "getInfoString")(index).text();
}

std::optional<TunerData> ServiceInformation::transponder() const
{
    const Object data = member(*this, "getInfoObject")(transponderIndex());
    // Some hosts answer with a floating-point number where there is no transponder.
    if (data.isNone() || data.isReal())
        return std::nullopt;
    return TunerData{data};
}

ServiceRecord ServiceRecord::of(const ServiceReference& reference)
{
    return ServiceRecord{serviceCentre().attr("info")(reference)};
}

TunerData ServiceRecord::transponder(const ServiceReference& reference) const
{
    return TunerData{member(*this, "getInfoObject")(reference, transponderIndex())};
}

Service Service::of(const ServiceReference& reference)
{
    return Service{global("ServiceReference")(reference)};
}

std::string Service::name() const
{
    return member(*this, "getServiceName")().text();
}

std::optional<ServiceInformation> Service::information() const
{
    return member(*this, "info")().as<std::optional<ServiceInformation>>();
}

std::optional<Frontend> Service::frontend() const
{
    return member(*this, "frontendInfo")().as<std::optional<Frontend>>();
}

} // namespace rediri::host
