#pragma once

#include "host/object.h"
#include "host/widgets.h"

#include <string_view>

namespace rediri::host {

class Session;

/// A screen of the host. Never test one for truth: without widgets it is false.
class Screen : public Face {
public:
    using Face::Face;

    /// Runs the host's constructor on an object of one of the plug-in's screen classes.
    void initialise(const Session& session) const;

    Session session() const;
    void setSession(const Session& session) const;

    /// One of the screen's own methods.
    Callback method(const char* name) const;
    /// The callback that closes the screen without a value.
    Callback closer() const;

    template <class T>
    T widget(std::string_view name) const
    {
        return T{item(name)};
    }

    void onLayoutFinish(const Callback& callback) const;
    void onShow(const Callback& callback) const;
    void setTitle(std::string_view title) const;
    void close() const;
    void close(int result) const;

private:
    Object item(std::string_view name) const;
};

} // namespace rediri::host
