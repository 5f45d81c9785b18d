#include "pages/about.h"

#include "base/forgive.h"
#include "base/text.h"
#include "fixed_values.h"
#include "host/addons.h"
#include "host/menu_plugin.h"
#include "host/runtime.h"
#include "host/translation.h"
#include "pages/pages.h"

#include <array>

namespace rediri {
namespace {

enum class Match { Whole, Anywhere };

struct Brand {
    Match match;
    std::string_view key;
    const char* label;
};

constexpr auto brands = std::to_array<Brand>({
    {Match::Whole, "vuplus", "Vuplus"},       {Match::Whole, "golden", "Golden Media/"},
    {Match::Whole, "opticum", "Opticum"},     {Match::Whole, "e3hd", "E3HD"},
    {Match::Whole, "mkdigital", "MKDigital"}, {Match::Whole, "xtrend", "Xtrend"},
    {Match::Whole, "gigablue", "GigaBlue"},   {Match::Whole, "vnet", "VisionNET"},
    {Match::Whole, "zgemma", "Zgemma-Star"},  {Match::Whole, "gi", "Galaxy Innovations"},
    {Match::Whole, "wetek", "Wetek"},         {Match::Whole, "formuler", "Formuler"},
    {Match::Whole, "edision", "Edision"},     {Match::Whole, "mutant", "Mutant"},
    {Match::Whole, "octagon", "Octagon"},     {Match::Whole, "vivant", "Dinobot"},
    {Match::Whole, "qviart", "Qviart"},       {Match::Whole, "amiko", "Amiko"},
    {Match::Anywhere, "hitube", "Hitube"},    {Match::Anywhere, "izibox", "Izibox"},
    {Match::Anywhere, "maxytec", "Maxytec"},  {Match::Anywhere, "ferguson", "Ferguson"},
});

/// `modelozqt` is the menu plug-in's key for the brand.
std::string brandLabel(std::string_view modelozqt)
{
    for (const Brand& brand : brands) {
        if (brand.match == Match::Whole ? modelozqt == brand.key : contains(modelozqt, brand.key))
            return brand.label;
    }
    return fixed::defaultLabel;
}

std::string section(const std::string& heading, const std::string& content)
{
    return heading + "\n" + std::string(75, '-') + "\n" + content + "\n\n\n";
}

std::string updateNotes()
{
    constexpr int attempts = 3;
    const host::Updater updater;
    // Counts the attempts made.
    for (int intentos = 0; intentos < attempts; ++intentos) {
        const auto news = updater.devupdates();
        if (!news)
            continue;
        if (news->toKeep)
            updater.guardatxt(*news->toKeep);
        return _("Last Updates") + ":\n" + news->notes;
    }
    return {};
}

} // namespace

host::Field<std::string> lenguaje()
{
    return host::moduleField<std::string>("lenguaje");
}

PageContent aboutPage(Panel& /*panel*/)
{
    const std::string brand = brandLabel(forgive([] { return host::brandKey(); }).value_or(""));

    std::string texto = "\n\n" + _("Advanced system information") + "\n" + _("by Norvex team");
    texto += "\n\n" + _("News and support") + " " + brand + ": " + fixed::supportAddress + "\n\n\n";
    texto += section(_("Members Norvex Team:"), _("Developers, designers and translators,") + "\n" +
                                                    _("image builders and the support team"));
    texto += section(_("Greetings:"), _("To all betatesters and all forum moderators"));

    if (lenguaje().get() != "es")
        lenguaje().set("en");
    return {.texto = texto + forgive([] { return updateNotes(); }).value_or("")};
}

} // namespace rediri
