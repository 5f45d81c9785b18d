#include "host/screen.h"

#include "host/dynamic.h"
#include "host/session.h"

namespace rediri::host {

void Screen::initialise(const Session& session) const
{
    global("Screen.__init__")(*this, session);
}

Session Screen::session() const
{
    return Session{member(*this, "session")};
}

void Screen::setSession(const Session& session) const
{
    Dynamic{*this}.setAttr("session", session);
}

Callback Screen::method(const char* name) const
{
    return Callback{member(*this, name)};
}

Callback Screen::closer() const
{
    return method("close");
}

void Screen::onLayoutFinish(const Callback& callback) const
{
    member(*this, "onLayoutFinish.append")(callback);
}

void Screen::onShow(const Callback& callback) const
{
    member(*this, "onShow.append")(callback);
}

void Screen::setTitle(std::string_view title) const
{
    member(*this, "setTitle")(shown(title));
}

void Screen::close() const
{
    member(*this, "close")();
}

void Screen::close(int result) const
{
    member(*this, "close")(result);
}

Object Screen::item(std::string_view name) const
{
    return Dynamic{*this}[name];
}

} // namespace rediri::host
