#include "lists/storage.h"

#include "base/text.h"
#include "host/translation.h"
#include "probes/formatters.h"

#include <array>

namespace rediri {
namespace {

enum class Match { Whole, Start };

struct IconRule {
    Match match;
    std::string_view mountPoint;
    Integer icon;
};

constexpr auto iconRules = std::to_array<IconRule>({
    {Match::Whole, "/", icon::flash},
    {Match::Whole, "/dev", icon::flash},
    {Match::Whole, "/tmp", icon::flash},
    {Match::Whole, "/boot", icon::flash},
    {Match::Whole, "/media/cf", icon::flash},
    {Match::Start, "/dev/hda", icon::flash},
    {Match::Start, "/autofs/sd", icon::usb},
    {Match::Start, "/dev/sd", icon::usb},
    {Match::Start, "/media/usb", icon::usb},
    {Match::Start, "/media/hdd", icon::hardDisk},
    {Match::Start, "/dev/hdb", icon::hardDisk},
});

Integer iconOf(std::string_view mountPoint)
{
    for (const IconRule& rule : iconRules) {
        if (rule.match == Match::Whole ? mountPoint == rule.mountPoint
                                       : mountPoint.starts_with(rule.mountPoint))
            return rule.icon;
    }
    return icon::otherStorage;
}

} // namespace

std::string partitionDescription(std::string_view description)
{
    return replaced(translatedName(description), "External", _("External"));
}

DetailRow partitionRow(const std::string& description, const std::string& mountPoint,
                       const Space& space)
{
    // The icon's number.
    const Integer ntipo = iconOf(mountPoint);
    // The space in use, in bytes and in per cent.
    const Integer ocupado = difference(space.total, space.free);
    const Integer porcentaje = wholePercent(ocupado, space.total);

    return {.texto1 = (ntipo == icon::usb ? "USB " : "") + description + " - " + mountPoint,
            .texto2 = _("Size") + " " + Humanizer(space.total),
            .texto3 = _("Used") + " " + Humanizer(ocupado),
            .texto4 =
                Humanizer(space.available != 0 ? space.available : space.free) + " " + _("Frees"),
            .texto5 = std::to_string(porcentaje) + "%",
            .imagen1 = ntipo,
            .progreso = porcentaje,
            .ruta = (mountPoint == "/" ? "" : mountPoint) + "//"};
}

} // namespace rediri
