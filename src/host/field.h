#pragma once

#include "host/object.h"

#include <optional>
#include <string>
#include <string_view>

namespace rediri::host {

/// A named place on a host object. It does not keep that object alive: the face around it does.
class Slot {
protected:
    enum class Kind { Attribute, Item };

    Slot(const Object& owner, const char* name, Kind kind)
        : owner_{owner.handle()}, name_{name}, kind_{kind}
    {}

    Object load() const;
    void store(const Object& value);

private:
    _object* owner_;
    const char* name_;
    Kind kind_;
};

/// A `T` that we keep as an attribute of a host object, where the host and its collector see it.
template <class T>
class Field : Slot {
public:
    Field(const Object& owner, const char* name) : Slot{owner, name, Kind::Attribute} {}

    T get() const { return load().template as<T>(); }
    void set(const T& value) { store(value); }

    /// Calls straight through to a face: `timer->stop()`.
    std::optional<T> operator->() const { return get(); }

protected:
    using Slot::Kind;

    Field(const Object& owner, const char* name, Kind kind) : Slot{owner, name, kind} {}
};

/// A widget of a screen. The host keeps those as the screen's items.
template <class T>
class WidgetField : public Field<T> {
public:
    WidgetField(const Object& screen, const char* name)
        : Field<T>{screen, name, Field<T>::Kind::Item}
    {}
};

/// A dictionary from texts to texts.
class Dictionary : public Face {
public:
    using Face::Face;

    static Dictionary create();

    std::optional<std::string> find(std::string_view key) const;
    void set(std::string_view key, std::string_view value) const;
};

} // namespace rediri::host
