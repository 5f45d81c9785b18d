#include "host/widgets.h"

#include "host/dynamic.h"

namespace rediri::host {

void Widget::show() const
{
    member(*this, "show")();
}

void Widget::hide() const
{
    member(*this, "hide")();
}

Pixmap Pixmap::create()
{
    return Pixmap{global("Pixmap")()};
}

Pixmap Pixmap::createMoving()
{
    return Pixmap{global("MovingPixmap")()};
}

Label Label::create(std::string_view text)
{
    return Label{global("Label")(shown(text))};
}

void Label::setText(std::string_view text) const
{
    member(*this, "setText")(shown(text));
}

ScrollLabel ScrollLabel::create(std::string_view text)
{
    return ScrollLabel{global("ScrollLabel")(shown(text))};
}

void ScrollLabel::pageUp() const
{
    member(*this, "pageUp")();
}

void ScrollLabel::pageDown() const
{
    member(*this, "pageDown")();
}

void ScrollLabel::lastPage() const
{
    member(*this, "lastPage")();
}

List List::create(const Object& listClass)
{
    return List{Dynamic{listClass}(Object::list({}))};
}

void List::initialise(const Object& rows, const Object& wrapAround) const
{
    global("MenuList.__init__")(*this, rows, wrapAround, global("eListboxPythonMultiContent"));
}

void List::setItemHeight(int pixels) const
{
    member(*this, "l.setItemHeight")(pixels);
}

void List::setFont(int index, std::string_view name, int size) const
{
    member(*this, "l.setFont")(index, global("gFont")(name, size));
}

void List::setList(const std::vector<Row>& rows) const
{
    member(*this, "setList")(rows);
}

std::vector<Row> List::rows() const
{
    return member(*this, "list").as<std::vector<Row>>();
}

int List::rowCount() const
{
    return member(*this, "list.__len__")().as<int>();
}

int List::selectionIndex() const
{
    return member(*this, "getSelectionIndex")().as<int>();
}

void List::selectionEnabled(bool enabled) const
{
    member(*this, "selectionEnabled")(enabled ? 1 : 0);
}

void List::moveToIndex(int index) const
{
    member(*this, "moveToIndex")(index);
}

void List::up() const
{
    member(*this, "up")();
}

void List::down() const
{
    member(*this, "down")();
}

void List::pageUp() const
{
    member(*this, "pageUp")();
}

void List::pageDown() const
{
    member(*this, "pageDown")();
}

Timer Timer::create(const Callback& callback)
{
    Timer timer{global("eTimer")()};
    member(timer, "callback.append")(callback);
    return timer;
}

void Timer::startOnce(std::chrono::milliseconds delay) const
{
    member(*this, "start")(Integer{delay.count()}, true);
}

void Timer::stop() const
{
    member(*this, "stop")();
}

ActionMap ActionMap::create(const std::vector<const char*>& contexts,
                            std::initializer_list<Action> actions, int priority)
{
    const Dynamic table{Object::dictionary()};
    for (const auto& [name, callback] : actions)
        table.setItem(name, callback);
    return ActionMap{global("ActionMap")(contexts, table, priority)};
}

} // namespace rediri::host
