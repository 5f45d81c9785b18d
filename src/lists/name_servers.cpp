#include "lists/name_servers.h"

#include "base/text.h"
#include "host/translation.h"

#include <algorithm>
#include <array>

namespace rediri {
namespace {

constexpr auto keyword = "nameserver ";

/// What the rules know beside the line in hand.
struct Context {
    /// The host's first name server, as the host writes it.
    std::string first;
    /// The host's second name server, with dots.
    std::string primaryDNS;
    std::size_t lineCount;
    bool fileHasIPv6;
};

/// A "nameserver" line of the file.
struct Line {
    std::string whole;
    /// The line without its keyword.
    std::string dnsip;
    bool isIPv6;
};

enum class Role { Primary, Secondary, Preferred };

/// A server as the report names it.
struct Entry {
    Role role;
    std::string address;
};

using Entries = std::vector<Entry>;

/// What a line adds to the report.
struct Verdict {
    Entries entries;
    bool isLast;
};

Verdict goOn(Entries entries = {})
{
    return {std::move(entries), false};
}

Verdict stop(Entries entries)
{
    return {std::move(entries), true};
}

Entry primary(const std::string& address)
{
    return {Role::Primary, address};
}

Entry secondary(const std::string& address)
{
    return {Role::Secondary, address};
}

Entry preferred(const std::string& address)
{
    return {Role::Preferred, address};
}

Verdict preferIPv4(const Context& context, const Line& line)
{
    if (context.lineCount >= 4)
        return line.isIPv6 ? stop({secondary(line.dnsip)}) : goOn({preferred(line.dnsip)});
    if (line.isIPv6)
        return stop({primary(context.primaryDNS), secondary(line.dnsip)});
    if (context.lineCount == 3)
        return stop({primary(context.primaryDNS)});
    if (!context.fileHasIPv6)
        return stop({primary(line.dnsip), secondary(context.primaryDNS)});
    return goOn();
}

Verdict preferIPv6(const Context& context, const Line& line)
{
    if (context.lineCount >= 4 && context.fileHasIPv6 && !line.isIPv6)
        return stop({primary(context.first), secondary(line.dnsip)});
    if (context.lineCount == 3)
        return stop({primary(line.dnsip), secondary(context.primaryDNS)});
    return goOn();
}

Verdict onlyIPv4(const Context& context, const Line& line)
{
    if (line.isIPv6 || contains(line.whole, context.primaryDNS))
        return goOn();
    if (context.lineCount >= 3)
        return stop({primary(context.primaryDNS), secondary(line.dnsip)});
    return stop({primary(line.dnsip), secondary(context.primaryDNS)});
}

Verdict onlyIPv6(const Context& context, const Line& line)
{
    if (!context.fileHasIPv6)
        return stop({primary(context.first), secondary(context.primaryDNS)});
    if (contains(line.whole, context.first))
        return goOn({primary(line.dnsip)});
    return stop({secondary(line.dnsip)});
}

using Rule = Verdict (*)(const Context&, const Line&);

constexpr auto rulesByMode = std::to_array<std::pair<Integer, Rule>>({
    {0, preferIPv4},
    {1, preferIPv6},
    {2, onlyIPv4},
    {3, onlyIPv6},
});

std::string dotted(std::string_view address)
{
    return replaced(address, {{"[", ""}, {"]", ""}, {",", "."}, {" ", ""}});
}

/// The same for every way in which the host or the file writes a server; "" for none.
std::string identity(std::string_view address)
{
    return trimmed(dotted(before(address, "#")));
}

std::vector<Line> serverLines(std::string_view file)
{
    std::vector<Line> found;
    for (const std::string& line : lines(file)) {
        const std::string address = without(line, keyword);
        if (line.starts_with(keyword) && !identity(address).empty())
            found.push_back({line, address, contains(line, ":")});
    }
    return found;
}

/// `nameserver` holds the host's servers, and `dns` the file's.
Entries byRule(Rule rule, std::vector<std::string> nameserver, const std::vector<Line>& dns)
{
    nameserver.resize(2, "[0, 0, 0, 0]");
    const Context context{.first = nameserver[0],
                          .primaryDNS = dotted(nameserver[1]),
                          .lineCount = dns.size(),
                          .fileHasIPv6 = std::ranges::any_of(dns, &Line::isIPv6)};

    Entries entries;
    for (const Line& line : dns) {
        const Verdict verdict = rule(context, line);
        entries.insert(entries.end(), verdict.entries.begin(), verdict.entries.end());
        if (verdict.isLast)
            break;
    }
    return entries;
}

std::ptrdiff_t mentions(const Entries& entries, std::string_view address)
{
    return std::ranges::count(entries, identity(address),
                              [](const Entry& entry) { return identity(entry.address); });
}

/// Each of the file's servers once: the first as the primary one, the others as secondary.
Entries inFileOrder(const std::vector<Line>& dns)
{
    Entries servers;
    for (const Line& line : dns) {
        if (mentions(servers, line.dnsip) == 0)
            servers.push_back(servers.empty() ? primary(line.dnsip) : secondary(line.dnsip));
    }
    return servers;
}

/// The rules go by the shape of the file, and on some files they name the wrong servers or none.
bool isSound(const Entries& entries, const Entries& servers)
{
    const auto isInFile = [&](const Entry& entry) { return mentions(servers, entry.address) > 0; };
    const auto isRepeated = [&](const Entry& entry) {
        return mentions(entries, entry.address) > 1;
    };

    return !entries.empty() && entries.front().role != Role::Secondary &&
           isInFile(entries.front()) && std::ranges::none_of(entries, isRepeated) &&
           (servers.size() < 2 || std::ranges::count_if(entries, isInFile) >= 2);
}

Entries chosen(const NameServerSources& sources)
{
    const std::vector<Line> dns = serverLines(sources.resolverFile);
    Entries servers = inFileOrder(dns);
    for (const auto& [mode, rule] : rulesByMode) {
        if (!isNumber(sources.mode, mode))
            continue;
        if (Entries entries = byRule(rule, sources.hostServers, dns); isSound(entries, servers))
            return entries;
    }
    if (servers.size() > 2)
        servers.resize(2);
    return servers;
}

std::string label(Role role)
{
    if (role == Role::Preferred)
        return _("Prefer IPv4") + ": DNS ";
    return role == Role::Primary ? _("Primary DNS") : _("Secondary DNS");
}

} // namespace

std::string nameServerLines(const NameServerSources& sources)
{
    std::string text;
    for (const auto& [role, address] : chosen(sources))
        text += tabu + label(role) + "-> " + address;
    return text;
}

} // namespace rediri
