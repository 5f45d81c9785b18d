#pragma once

#include "base/value.h"

#include <string>
#include <vector>

namespace rediri {

/// The indentation of the network report's detail lines.
inline constexpr const char* tabu = "        ";

struct NameServerSources {
    /// The host's name-server mode, 0 to 3; absent on a host that has none.
    Value mode;
    /// The host's name servers, each in its text form.
    std::vector<std::string> hostServers;
    /// The content of resolv.conf.
    std::string resolverFile;
};

/// The network report's name-server lines: those that the mode picks, or else the file's first two
/// servers. They end in a line feed only where the file does.
std::string nameServerLines(const NameServerSources& sources);

} // namespace rediri
