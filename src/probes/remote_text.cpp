#include "probes/remote_text.h"

#include "base/forgive.h"
#include "host/network.h"

namespace rediri {

std::optional<std::string> devhtml(const std::string& url, const std::string& usuario,
                                   const std::string& pwd,
                                   const std::optional<std::string>& pcarpeta)
{
    constexpr std::chrono::seconds timeout{5};
    return forgive([&] {
        std::string text;
        for (const std::string& line : host::ftpLines({url, usuario, pwd}, pcarpeta, timeout))
            text += line + "\n";
        const std::string dashes(34, '-');
        return text + dashes + "x" + dashes;
    });
}

} // namespace rediri
