#include "lists/name_servers.h"

#include "base/text.h"
#include "host/translation.h"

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
    bool fileHasColon;
};

/// A "nameserver" line of the file.
struct Line {
    std::string whole;
    /// The line without its keyword.
    std::string dnsip;
    bool isIPv6;
};

/// What a line adds to the report.
struct Verdict {
    std::string text{};
    bool isLast = false;
};

Verdict goOn(std::string text = {})
{
    return {std::move(text), false};
}

Verdict stop(std::string text)
{
    return {std::move(text), true};
}

std::string primary(const std::string& address)
{
    return tabu + _("Primary DNS") + "-> " + address;
}

std::string secondary(const std::string& address)
{
    return tabu + _("Secondary DNS") + "-> " + address;
}

std::string preferred(const std::string& address)
{
    return tabu + _("Prefer IPv4") + ": DNS -> " + address;
}

Verdict preferIPv4(const Context& context, const Line& line)
{
    if (context.lineCount >= 4)
        return line.isIPv6 ? stop(secondary(line.dnsip)) : goOn(preferred(line.dnsip));
    if (context.lineCount == 3)
        return stop(primary(context.primaryDNS) + (line.isIPv6 ? secondary(line.dnsip) : ""));
    if (!context.fileHasColon)
        return stop(primary(line.dnsip) + secondary(context.primaryDNS));
    return line.isIPv6 ? stop(primary(context.primaryDNS) + secondary(line.dnsip)) : goOn();
}

Verdict preferIPv6(const Context& context, const Line& line)
{
    if (context.lineCount >= 4 && context.fileHasColon && !line.isIPv6)
        return stop(primary(context.first) + secondary(line.dnsip));
    if (context.lineCount == 3)
        return stop(primary(line.dnsip) + secondary(context.primaryDNS));
    return goOn();
}

Verdict onlyIPv4(const Context& context, const Line& line)
{
    if (line.isIPv6 || contains(line.whole, context.primaryDNS))
        return goOn();
    if (context.lineCount >= 3)
        return stop(primary(context.primaryDNS) + secondary(line.dnsip));
    return stop(primary(line.dnsip) + secondary(context.primaryDNS));
}

Verdict onlyIPv6(const Context& context, const Line& line)
{
    if (!context.fileHasColon)
        return stop(primary(context.first) + secondary(context.primaryDNS));
    if (contains(line.whole, context.first))
        return goOn(primary(line.dnsip));
    return stop(secondary(line.dnsip));
}

using Rule = Verdict (*)(const Context&, const Line&);

constexpr auto rulesByMode = std::to_array<std::pair<Integer, Rule>>({
    {0, preferIPv4},
    {1, preferIPv6},
    {2, onlyIPv4},
    {3, onlyIPv6},
});

std::string linesByRule(Rule rule, const NameServerSources& sources)
{
    // The host's first two servers.
    std::vector<std::string> nameserver = sources.hostServers;
    nameserver.resize(2, "[0, 0, 0, 0]");
    // The lines of the file.
    const std::vector<std::string> dns = lines(sources.resolverFile);
    const Context context{
        .first = nameserver[0],
        .primaryDNS = replaced(nameserver[1], {{"[", ""}, {"]", ""}, {",", "."}, {" ", ""}}),
        .lineCount = dns.size(),
        .fileHasColon = contains(sources.resolverFile, ":")};

    std::string text;
    for (const std::string& line : dns) {
        if (!line.starts_with(keyword))
            continue;
        const Verdict verdict = rule(context, {line, without(line, keyword), contains(line, ":")});
        text += verdict.text;
        if (verdict.isLast)
            break;
    }
    return text;
}

} // namespace

std::string nameServerLines(const NameServerSources& sources)
{
    for (const auto& [mode, rule] : rulesByMode) {
        if (isNumber(sources.mode, mode))
            return linesByRule(rule, sources);
    }
    return {};
}

} // namespace rediri
