#include "host/translation.h"

#include "host/dynamic.h"

namespace rediri {
namespace {

constexpr const char* ownDomain = "RediRi";
constexpr const char* hostDomain = "enigma2";

} // namespace

std::string _(std::string_view txt)
{
    const std::string own = host::global("gettext.dgettext")(ownDomain, txt).text();
    return own != txt ? own : host::global("gettext.gettext")(txt).text();
}

std::string host::languageCode()
{
    return global("language.getLanguage")().text();
}

void host::bindCatalogues(std::string_view language)
{
    // Not setenv: the runtime's gettext reads its own copy of the environment.
    global("os.environ").setItem("LANGUAGE", language);

    const Dynamic resolve = global("resolveFilename");
    const Dynamic bindDomain = global("gettext.bindtextdomain");
    bindDomain(hostDomain, resolve(global("SCOPE_LANGUAGE")));
    global("gettext.textdomain")(hostDomain);
    bindDomain(ownDomain, resolve(global("SCOPE_PLUGINS")).text() +
                              "Extensions/kelmoMenu/zqtPlugins/RediRi/locale/");
}

} // namespace rediri
