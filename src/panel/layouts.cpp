#include "panel/layouts.h"

#include "base/text.h"
#include "fixed_values.h"
#include "host/menu_plugin.h"
#include "host/translation.h"
#include "panel/pictures.h"

#include <array>
#include <span>

namespace rediri {
namespace {

/// What differs between the two layouts.
struct Place {
    const char* position;
    const char* size;
    /// A path in which {own}, {menu} and {menuHD} stand for the three picture folders.
    const char* picture = nullptr;
};

/// What they share. {font} stands for the font's name and {wait} for the waiting text.
struct Look {
    const char* attributes;
    const char* tag = "widget";
};

struct Element {
    const char* name;
    Look look;
    Place hd;
    Place fullHd;
};

// clang-format off
constexpr Look categoryList {R"(zPosition="12" scrollbarMode="showOnDemand" transparent="1")"};
constexpr Look pageText     {R"(zPosition="1" valign="top" halign="left" text="{wait}" font="{font}; 18")"};
constexpr Look pageList     {R"(zPosition="1" scrollbarMode="showAlways" transparent="1")"};
constexpr Look pagingHint   {R"(zPosition="4" valign="center" halign="left" font="{font};17" transparent="1")"};
constexpr Look caption      {R"(zPosition="4" valign="center" halign="center" backgroundColor="#000000" )"
                             R"(foregroundColor="#ffffff" font="{font};17" transparent="1")"};
constexpr Look keyPicture   {R"(zPosition="2" transparent="1" alphatest="on")"};
constexpr Look heading      {R"(zPosition="1" text=" " transparent="1" halign="center" font="{font}; 22")"};
constexpr Look background   {R"(transparent="1" alphatest="blend")", "ePixmap"};
constexpr Look scrollBar    {R"(zPosition="19" alphatest="blend" transparent="1")"};

constexpr auto launcherElements = std::to_array<Element>({
    {"textoinfo",    pageText,     {"288,37",  "745,522"},                             {"432,56",   "1118,783"}},
});

constexpr auto panelElements = std::to_array<Element>({
    {"lista",        categoryList, {"0,0",     "250,602"},                             {"0,0",      "375,903"}},
    {"textoinfo",    pageText,     {"288,37",  "745,522"},                             {"432,55",   "1117,783"}},
    {"listainfo",    pageList,     {"288,37",  "745,522"},                             {"432,55",   "1117,783"}},
    {"listaproc",    pageList,     {"288,37",  "745,522"},                             {"432,55",   "1117,783"}},
    {"key_izq",      pagingHint,   {"295,568", "220,25"},                              {"442,852",  "330,37"}},
    {"img_izq",      keyPicture,   {"260,567", "35,25",     "{own}izq-fs8.png"},       {"390,850",  "52,37",    "{menuHD}izqHD.png"}},
    {"key_dch",      pagingHint,   {"435,568", "220,25"},                              {"652,852",  "330,37"}},
    {"img_dch",      keyPicture,   {"400,567", "35,25",     "{own}dch-fs8.png"},       {"600,850",  "52,37",    "{menuHD}dchaHD.png"}},
    {"key_red",      caption,      {"548,567", "120,40"},                              {"822,850",  "180,60"}},
    {"key_green",    caption,      {"674,567", "120,40"},                              {"1011,850", "180,60"}},
    {"key_yellow",   caption,      {"801,567", "120,40"},                              {"1201,850", "180,60"}},
    {"key_blue",     caption,      {"928,567", "120,40"},                              {"1392,850", "180,60"}},
    {"img_red",      keyPicture,   {"548,572", "130,40",    "{menu}redn.png"},         {"822,858",  "195,60",   "{menuHD}rednHD.png"}},
    {"img_green",    keyPicture,   {"674,572", "130,40",    "{menu}greenn.png"},       {"1011,858", "195,60",   "{menuHD}greennHD.png"}},
    {"img_yellow",   keyPicture,   {"801,572", "130,40",    "{menu}yellown.png"},      {"1201,858", "195,60",   "{menuHD}yellownHD.png"}},
    {"img_blue",     keyPicture,   {"928,572", "130,40",    "{menu}bluen.png"},        {"1392,858", "195,60",   "{menuHD}bluenHD.png"}},
    {"titulo",       heading,      {"288,0",   "746,28"},                              {"432,0",    "1119,42"}},
    {"fondo",        background,   {"0, 0",    "1050, 602", "{own}fondoinfo-fs8.png"}, {"0,0",      "1575,903", "{own}hdfondoinfo-fs8.png"}},
    {"barrapix_arr", scrollBar,    {"288,37",  "745,522"},                             {"432,55",   "1117,783"}},
    {"barrapix_abj", scrollBar,    {"0,0",     "20,20"},                               {"0,0",      "30,30"}},
});
// clang-format on

std::string attribute(const std::string& name, std::string_view value)
{
    return " " + name + "=\"" + escapedForMarkup(value) + "\"";
}

std::string picturePath(std::string_view picture)
{
    const std::string menu = menuPluginFolder;
    return replaced(picture, {{"{own}", pictureFolder},
                              {"{menu}", menu + "img/"},
                              {"{menuHD}", menu + fixed::fullHdPictureFolder + "/"}});
}

std::string markup(const Element& element, const Place& place)
{
    std::string text = std::string{"\t<"} + element.look.tag + attribute("name", element.name) +
                       attribute("position", place.position) + attribute("size", place.size);
    if (place.picture)
        text += attribute("pixmap", picturePath(place.picture));
    return text + " " + element.look.attributes + " />\n";
}

std::string layout(std::string_view position, std::span<const Element> elements)
{
    const bool fullHd = host::esHD();
    std::string children;
    for (const Element& element : elements)
        children += markup(element, fullHd ? element.fullHd : element.hd);

    const std::string screen = "<screen" + attribute("position", position) +
                               attribute("size", fullHd ? "1575,903" : "1050,602") +
                               attribute("title", windowTitle()) + ">\n";
    return screen +
           replaced(children, {{"{font}", fullHd ? "RegularHD" : "Regular"},
                               {"{wait}", escapedForMarkup(_("Wait..."))}}) +
           "</screen>";
}

} // namespace

std::string panelLayout()
{
    return layout("center,80", panelElements);
}

std::string launcherLayout()
{
    return layout("center,center", launcherElements);
}

std::string windowTitle()
{
    return _("Information") + " norvex";
}

} // namespace rediri
