#include "host/network.h"

#include "base/forgive.h"
#include "host/dynamic.h"

namespace rediri::host {
namespace {

/// Closes a connection of the runtime on every way out of its scope.
class Closing {
public:
    explicit Closing(Object connection) : connection_{std::move(connection)} {}
    Closing(const Closing&) = delete;
    Closing& operator=(const Closing&) = delete;
    ~Closing()
    {
        forgive([this] { member(connection_, "close")(); });
    }

private:
    Object connection_;
};

Object attribute(const Network& network, std::string_view interface, const char* name)
{
    return member(network, "getAdapterAttribute")(interface, name);
}

} // namespace

Network Network::load()
{
    return Network{imported("Components.Network", "iNetwork")};
}

std::vector<std::string> Network::interfaces() const
{
    return member(*this, "getAdapterList")().as<std::vector<std::string>>();
}

std::size_t Network::configuredCount() const
{
    return member(*this, "getConfiguredAdapters")().items().size();
}

std::string Network::friendlyName(std::string_view interface) const
{
    return member(*this, "getFriendlyAdapterName")(interface).text();
}

bool Network::isUp(std::string_view interface) const
{
    return attribute(*this, interface, "up").isSameAs(true);
}

Addresses Network::addresses(std::string_view interface) const
{
    return {.ip = attribute(*this, interface, "ip").textForm(),
            .netmask = attribute(*this, interface, "netmask").textForm(),
            .gateway = attribute(*this, interface, "gateway").textForm(),
            .dhcp = attribute(*this, interface, "dhcp").truth()};
}

void Network::reloadNameServers() const
{
    member(*this, "loadNameserverConfig")();
}

std::vector<std::string> Network::nameServers() const
{
    std::vector<std::string> servers;
    for (const Object& server : member(*this, "getNameserverList")().items())
        servers.push_back(server.textForm());
    return servers;
}

std::string httpGet(std::string_view url, std::chrono::seconds timeout)
{
    const Dynamic reply =
        imported("urllib.request", "urlopen").call({url}, {{"timeout", Integer{timeout.count()}}});
    const Closing closing{reply};
    return reply.attr("read")().attr("decode")("utf-8").text();
}

std::vector<std::string> ftpLines(const FtpLogin& login, const std::optional<std::string>& path,
                                  std::chrono::seconds timeout)
{
    const Dynamic client =
        imported("ftplib", "FTP").call({}, {{"timeout", Integer{timeout.count()}}});
    const Closing closing{client};
    client.attr("connect")(login.server);
    client.attr("login")(login.user, login.password);

    const Dynamic lines{Object::list({})};
    client.attr("retrlines")("RETR " + path.value(), lines.attr("append"));
    return lines.as<std::vector<std::string>>();
}

} // namespace rediri::host
