#include "lists/network_report.h"

#include "base/file.h"
#include "base/forgive.h"
#include "base/text.h"
#include "host/network.h"
#include "host/settings.h"
#include "host/translation.h"
#include "lists/connectivity.h"
#include "lists/name_servers.h"
#include "probes/runner.h"

namespace rediri {
namespace {

/// The marker of the default interface is stale, and is removed, unless there is a choice.
std::optional<std::string> defaultInterface(const host::Network& network)
{
    constexpr auto marker = "/etc/default_gw";
    if (network.configuredCount() < 2 && exists(marker))
        removeFile(marker);
    if (!exists(marker))
        return std::nullopt;
    return readText(marker);
}

std::string ifconfigLines(const std::string& interface, const char* word)
{
    const std::vector<Command> stages{{"ifconfig", interface}, {"grep", word}};
    return forgive([&] { return commandText(stages, true); }).value_or("");
}

std::string addressLines(const host::Addresses& addresses)
{
    return tabu + _("IP") + "-> " + addresses.ip + " :: " + _("Mask") + "-> " + addresses.netmask +
           "\n" + tabu + _("Gateway") + "-> " + addresses.gateway + " :: " + _("Dhcp") + "-> " +
           (addresses.dhcp ? _("yes") : _("no")) + "\n";
}

NameServerSources readNameServers(const host::Network& network)
{
    const auto file = forgive([] { return readText("/etc/resolv.conf"); });
    if (file.value_or("").empty())
        return {};
    const auto mode = forgive([] { return host::settingValue(host::Setting::NameServerMode); });
    return {mode.value_or(Absent{}), network.nameServers(), *file};
}

std::string trafficText(const std::string& interface)
{
    // The traffic counters.
    const std::string estadis = ifconfigLines(interface, "bytes");
    if (contains(estadis, "Device not found"))
        return {};
    return replaced(
        estadis,
        {{"RX bytes", _("Received bytes")}, {"TX bytes", _("Transmited bytes")}, {"   ", " "}});
}

std::string adapterDetails(const host::Network& network, const std::string& interface)
{
    network.reloadNameServers();
    std::string text = addressLines(network.addresses(interface));
    text += nameServerLines(readNameServers(network)) + "\n";
    if (const auto mac = macAddress(interface))
        text += tabu + _("MAC adress") + "(" + interface + ")-> " + *mac;
    return text + "\n" + _("Stats") + ":\n " + trafficText(interface) + "\n";
}

} // namespace

std::string infored(Panel& panel)
{
    const auto network = host::Network::load();
    const std::vector<std::string> interfaces = network.interfaces();
    if (interfaces.empty())
        return "\n" + _("No net adapters configured");

    // The default interface.
    const auto default_gw = defaultInterface(network);
    const int packets = panel.tarea.get() == SubView::LongPing ? 3 : 1;

    // The report.
    std::string ret;
    // What goes in front of it: a line feed for each adapter that is up, but for the first.
    std::string hay1;
    for (const std::string& interface : interfaces) {
        const bool up = network.isUp(interface);
        ret += translatedName(network.friendlyName(interface)) + " (" + interface + ")-> " +
               (interface == default_gw ? _("Default") : "") + _("State") + "-> " +
               (up ? _("ACTIVE") : _("Inactive")) + "\n";
        if (!up)
            continue;

        ret += adapterDetails(network, interface);
        ret += connectivityLines(packets);
        ret.insert(0, hay1);
        hay1 = "\n";
    }
    panel.tarea.set(SubView::Normal);
    return ret;
}

std::optional<std::string> macAddress(const std::string& interface)
{
    return secondPiece(ifconfigLines(interface, "HWaddr"), "HWaddr");
}

} // namespace rediri
