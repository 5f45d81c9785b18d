#include "pages/pages.h"

#include "base/forgive.h"
#include "base/text.h"
#include "base/unicode.h"
#include "host/translation.h"
#include "lists/network_report.h"
#include "probes/runner.h"

namespace rediri {
namespace {

/// The columns of "netstat -anp".
enum Column : std::size_t { Protocol = 0, RemoteAddress = 4, Program = 6, ColumnCount = 7 };

/// An IPv4 address loses its port. In an IPv6 address the port cannot be told apart.
std::string remoteAddress(std::string_view column)
{
    const std::string address = without(column, "::ffff:");
    const std::vector<std::string> pieces = split(address, ":");
    return pieces.size() == 2 ? pieces.front() : address;
}

std::optional<std::string> connectionText(const std::string& line)
{
    const std::vector<std::string> columns = words(line);
    if (columns.size() == ColumnCount) {
        return columns[Protocol] + " :: " + remoteAddress(columns[RemoteAddress]) +
               " :: " + secondPiece(columns[Program], "/").value_or(columns[Program]);
    }
    if (characterCount(line) <= 4)
        return std::nullopt;
    return replaced(withFewerBlanks(without(line, "ESTABLISHED")), {{" 0", ""}, {" ", " :: "}});
}

std::string connectionList()
{
    // The connections, one a line.
    const auto lascon =
        forgive([] { return cargaosinfo("netstat -anp | grep ESTABLISHED", true); });
    if (!lascon)
        return _("Active connections") + ":\n" + noInformation() + "\n";

    // The numbered rows, and their count.
    std::string cadcon;
    int contacon = 0;
    for (const std::string& line : split(*lascon, "\n")) {
        if (const auto connection = connectionText(line))
            cadcon += std::to_string(++contacon) + ") " + *connection + "\n";
    }
    return _("Active connections") + " (" + std::to_string(contacon) + "):\n" + cadcon;
}

} // namespace

PageContent netPage(Panel& panel)
{
    const auto name = forgive([] { return cargaosinfo("hostname"); });
    std::string texto = _("Host Name") + "-> " + without(name.value_or(noInformation()), "\n");
    if (const auto mac = macAddress("eth0"))
        texto += " :: " + _("MAC adress") + "(LAN)-> " + *mac;
    texto += "\n" + infored(panel) + "\n";
    texto += connectionList();
    return {.texto = texto};
}

} // namespace rediri
