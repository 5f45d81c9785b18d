#include "probes/runner.h"

#include "base/file.h"
#include "base/forgive.h"
#include "base/pipeline.h"
#include "base/text.h"
#include "base/unicode.h"
#include "host/runtime.h"
#include "host/translation.h"

namespace rediri {
namespace {

std::string run(const std::vector<Command>& stages)
{
    // Starting reads the environment, which another thread could change; only the wait is shared.
    Pipeline pipeline;
    for (const Command& stage : stages)
        pipeline.start(stage);

    const host::OtherThreadsMayRun meanwhile;
    return textFromBytes(pipeline.finish());
}

std::string presentable(std::string_view output, bool nulo)
{
    std::string text = withoutFinalLineFeeds(output);
    if (characterCount(text) > 1)
        return text;
    return nulo ? "" : noInformation();
}

} // namespace

std::string noInformation()
{
    return _("No info avaiable");
}

std::string cargaosinfo(std::string_view orden, bool nulo)
{
    return commandText(parsePipeline(orden), nulo);
}

std::string commandText(const std::vector<Command>& stages, bool nulo)
{
    return presentable(run(stages), nulo);
}

std::string outputOf(const Command& command)
{
    return run({command});
}

std::string fileText(std::string_view path)
{
    return presentable(forgive([=] { return readText(path); }).value_or(""), false);
}

} // namespace rediri
