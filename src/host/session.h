#pragma once

#include "host/object.h"
#include "host/screen.h"
#include "host/service.h"
#include "host/widgets.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rediri::host {

/// A row of a choice box.
struct Choice {
    std::string text;
    std::string value;
};

/// What a choice box closes with.
class ChoiceAnswer : public Face {
public:
    using Face::Face;

    /// The value of the chosen row; empty when none was chosen.
    std::string value() const;
};

/// A node of the host's menu tree.
class Menu : public Face {
public:
    using Face::Face;

    static std::optional<Menu> find(std::string_view id);
};

/// The host's codes for the ways to end its main loop.
enum class Quit { Reboot = 2, RestartGui = 3 };

/// The host's session. A screen that it opens lies above the current one; the call returns at once.
class Session : public Face {
public:
    using Face::Face;

    void open(const Object& screenClass, Keywords arguments = {}) const;
    void open(const Callback& onClose, const Object& screenClass, Keywords arguments) const;

    Screen showInformation(std::string_view text) const;
    Screen showError(std::string_view text) const;
    /// A yes/no box.
    void ask(const Callback& onAnswer, std::string_view question) const;
    /// A choice box. `keys` names the key of each row; without any the host assigns them.
    void choose(const Callback& onAnswer, std::string_view title,
                const std::vector<Choice>& choices,
                const std::vector<std::string>& keys = {}) const;

    /// The host's menus act on the session's info bar; `opener` takes that place and keeps it.
    Screen openMenu(const Callback& onClose, const Menu& menu, const Screen& opener) const;
    void quit(Quit how) const;

    bool isRecording() const;
    std::optional<Service> playingService() const;
    ServiceReference playingReference() const;
};

} // namespace rediri::host
