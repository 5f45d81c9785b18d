#include "probes/title.h"

#include "base/forgive.h"
#include "host/system.h"
#include "probes/memory.h"
#include "probes/temperature.h"

namespace rediri {

std::string getTitulo()
{
    const auto version = forgive([] {
        return host::fact(host::Fact::ImageVersion) + "." + host::fact(host::Fact::ImageBuild);
    });

    std::string summary;
    for (const std::string& part : {version.value_or(""), getTemperatura(), getMemoria()}) {
        if (!part.empty())
            summary += (summary.empty() ? " " : " | ") + part;
    }
    return summary;
}

} // namespace rediri
