#pragma once

#include "host/object.h"
#include "host/row.h"

#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rediri::host {

/// A method of a screen, bound to that screen, for the host to call later.
class Callback : public Face {
public:
    using Face::Face;
};

class Widget : public Face {
public:
    using Face::Face;

    void show() const;
    void hide() const;
};

class Pixmap : public Widget {
public:
    using Widget::Widget;

    static Pixmap create();
    static Pixmap createMoving();
};

class Label : public Widget {
public:
    using Widget::Widget;

    static Label create(std::string_view text);

    void setText(std::string_view text) const;
};

class ScrollLabel : public Label {
public:
    using Label::Label;

    static ScrollLabel create(std::string_view text);

    void pageUp() const;
    void pageDown() const;
    void lastPage() const;
};

/// A MenuList whose rows are made of texts and pictures.
class List : public Widget {
public:
    using Widget::Widget;

    /// An empty list of one of the plug-in's list classes.
    static List create(const Object& listClass);

    /// Runs the host's constructor on an object of such a class.
    void initialise(const Object& rows, const Object& wrapAround) const;
    void setItemHeight(int pixels) const;
    void setFont(int index, std::string_view name, int size) const;

    void setList(const std::vector<Row>& rows) const;
    std::vector<Row> rows() const;
    int rowCount() const;

    int selectionIndex() const;
    void selectionEnabled(bool enabled) const;
    void moveToIndex(int index) const;
    void up() const;
    void down() const;
    void pageUp() const;
    void pageDown() const;
};

/// A timer of the host's main loop.
class Timer : public Face {
public:
    using Face::Face;

    static Timer create(const Callback& callback);

    void startOnce(std::chrono::milliseconds delay) const;
    void stop() const;
};

class ActionMap : public Face {
public:
    using Face::Face;

    struct Action {
        const char* name;
        Callback callback;
    };

    static ActionMap create(const std::vector<const char*>& contexts,
                            std::initializer_list<Action> actions, int priority);
};

} // namespace rediri::host
