#include "host/row.h"

#include "base/table.h"
#include "host/dynamic.h"
#include "host/system.h"

#include <array>

namespace rediri::host {
namespace {

constexpr int firstFont = 0;

constexpr auto alignmentFlags = std::to_array<std::pair<Alignment, const char*>>({
    {Alignment::Left, "RT_HALIGN_LEFT"},
    {Alignment::Centre, "RT_HALIGN_CENTER"},
    {Alignment::Right, "RT_HALIGN_RIGHT"},
});

Keyword position(const Box& box)
{
    return {"pos", Object::tuple({box.x, box.y})};
}

Keyword size(const Box& box)
{
    return {"size", Object::tuple({box.width, box.height})};
}

} // namespace

Row Row::create(std::string_view key)
{
    return Row{Object::list({key})};
}

std::string Row::key() const
{
    return Dynamic{*this}[0].textForm();
}

void Row::addText(const Box& box, std::string_view text) const
{
    const Dynamic entry = global("MultiContentEntryText");
    object().append(
        entry.call({}, {position(box), size(box), {"font", firstFont}, {"text", shown(text)}}));
}

void Row::addText(const Box& box, std::string_view text, Alignment alignment) const
{
    object().append(Object::tuple({global("eListboxPythonMultiContent.TYPE_TEXT"), box.x, box.y,
                                   box.width, box.height, firstFont,
                                   global(lookUp(alignmentFlags, alignment)), shown(text)}));
}

void Row::addPicture(const Box& box, std::string_view path, Drawing drawing) const
{
    if (!fileExists(path))
        return;

    const Keyword picture{"png", global("LoadPixmap")(path)};
    const Dynamic entry = global(drawing == Drawing::Masked ? "MultiContentEntryPixmapAlphaTest"
                                                            : "MultiContentEntryPixmapAlphaBlend");
    if (drawing == Drawing::Icon) {
        const Integer fit = global("BT_SCALE").integer() | global("BT_KEEP_ASPECT_RATIO").integer();
        object().append(entry.call({}, {position(box), size(box), picture, {"flags", fit}}));
    } else {
        object().append(entry.call({}, {position(box), size(box), picture}));
    }
}

} // namespace rediri::host
