#include "probes/kernel.h"

#include "base/forgive.h"
#include "base/text.h"
#include "probes/runner.h"

namespace rediri {

std::string getKernelVersionString()
{
    const auto output = forgive([] { return outputOf({"/bin/sh", "-c", "uname -r"}); });
    if (!output)
        return " ";

    std::string release = withoutFinalLineFeeds(*output);
    release.erase(0, release.find_first_not_of('\n'));
    return before(release, "-");
}

} // namespace rediri
