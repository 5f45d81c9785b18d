#include "host/session.h"

#include "host/dynamic.h"

namespace rediri::host {
namespace {

constexpr const char* menuModule = "Screens.Menu";

Screen showMessage(const Session& session, std::string_view text, const char* kind)
{
    const Dynamic box = global("MessageBox");
    return Screen{member(session, "open")(box, shown(text), box.attr(kind))};
}

} // namespace

std::string ChoiceAnswer::value() const
{
    if (!object().truth())
        return {};
    const Object chosen = Dynamic{*this}[1];
    return chosen.isNone() ? std::string{} : chosen.textForm();
}

std::optional<Menu> Menu::find(std::string_view id)
{
    const Object node = imported(menuModule, "findMenu")(id);
    if (!node.truth())
        return std::nullopt;
    return Menu{node};
}

void Session::open(const Object& screenClass, Keywords arguments) const
{
    member(*this, "open").call({screenClass}, arguments);
}

void Session::open(const Callback& onClose, const Object& screenClass, Keywords arguments) const
{
    member(*this, "openWithCallback").call({onClose, screenClass}, arguments);
}

Screen Session::showInformation(std::string_view text) const
{
    return showMessage(*this, text, "TYPE_INFO");
}

Screen Session::showError(std::string_view text) const
{
    return showMessage(*this, text, "TYPE_ERROR");
}

void Session::ask(const Callback& onAnswer, std::string_view question) const
{
    const Dynamic box = global("MessageBox");
    member(*this, "openWithCallback")(onAnswer, box, shown(question), box.attr("TYPE_YESNO"));
}

void Session::choose(const Callback& onAnswer, std::string_view title,
                     const std::vector<Choice>& choices, const std::vector<std::string>& keys) const
{
    const Object rows = Object::list({});
    for (const auto& [text, value] : choices)
        rows.append(Object::tuple({shown(text), value}));

    const Object box = imported("Screens.ChoiceBox", "ChoiceBox");
    if (keys.empty())
        open(onAnswer, box, {{"title", shown(title)}, {"list", rows}});
    else
        open(onAnswer, box, {{"title", shown(title)}, {"list", rows}, {"keys", keys}});
}

Screen Session::openMenu(const Callback& onClose, const Menu& menu, const Screen& opener) const
{
    const Object menuScreen = imported(menuModule, "Menu");
    Dynamic{*this}.setAttr("infobar", opener);
    return Screen{member(*this, "openWithCallback")(onClose, menuScreen, menu)};
}

void Session::quit(Quit how) const
{
    member(*this, "open")(global("TryQuitMainloop"), how);
}

bool Session::isRecording() const
{
    return !member(*this, "nav.getRecordings")().items().empty();
}

std::optional<Service> Session::playingService() const
{
    return member(*this, "nav.getCurrentService")().as<std::optional<Service>>();
}

ServiceReference Session::playingReference() const
{
    return ServiceReference{member(*this, "nav.getCurrentlyPlayingServiceReference")()};
}

} // namespace rediri::host
