#include "lists/connectivity.h"

#include "base/forgive.h"
#include "base/text.h"
#include "fixed_values.h"
#include "host/network.h"
#include "host/translation.h"
#include "probes/formatters.h"
#include "probes/runner.h"

#include <arpa/inet.h>

namespace rediri {
namespace {

constexpr std::chrono::seconds patience{4};

bool isAddress(const std::string& text)
{
    in6_addr room{};
    return text.find('\0') == std::string::npos &&
           (::inet_pton(AF_INET, text.c_str(), &room) == 1 ||
            ::inet_pton(AF_INET6, text.c_str(), &room) == 1);
}

std::string publicAddress()
{
    const auto reply = forgive([] { return host::httpGet(fixed::publicAddressService, patience); });
    const std::string body = devStrTm(reply.value_or(""), "<body>", "</body>");
    // What should be the address.
    const std::string ippub = trimmed(after(body, ":").value_or(""));
    return isAddress(ippub) ? ippub : noInformation();
}

std::string ping(int packets)
{
    const std::string count = std::to_string(packets);
    const std::string wait = std::to_string(patience.count());
    return commandText({{"ping", "-c", count, "-q", "-W", wait, fixed::supportHost}}, true);
}

std::string pingSummary(std::string_view output)
{
    return replaced(output,
                    {{std::string{"--- "} + fixed::supportHost + " ping statistics ---", ""},
                     {"\n\n", ""},
                     {"packets transmitted", _("packets transmitted")},
                     {"packets received", _("packets received")},
                     {"packet loss", _("packet loss")},
                     {"round-trip", ""}});
}

} // namespace

std::string connectivityLines(int packets)
{
    // The ping's output, if it could be started.
    const auto cpong = forgive([=] { return ping(packets); });

    const std::string heading = _("Internet Conection TEST") + ":\n ";
    if (!cpong)
        return heading + noInformation() + "\n";
    if (cpong->empty())
        return heading + _("Internet conection not avaiable") + "\n";
    return heading + pingSummary(*cpong) + "\n" + _("Public IP") + ": " + publicAddress() + "\n";
}

} // namespace rediri
