#pragma once

#include "host/object.h"

#include <string_view>

// For host/ and the bindings only: reaching the runtime's objects by name. Everything else in the
// plug-in works with the typed faces that are made of this. A `path` is names joined by dots.
namespace rediri::host {

class Dynamic : public Object {
public:
    explicit Dynamic(Object object) : Object{std::move(object)} {}

    Dynamic attr(std::string_view path) const;
    void setAttr(std::string_view name, const Object& value) const;

    Dynamic operator[](const Object& key) const;
    void setItem(const Object& key, const Object& value) const;
    bool holds(const Object& key) const;

    Dynamic call(std::initializer_list<Object> arguments, Keywords keywords) const;

    template <class... Arguments>
    Dynamic operator()(const Arguments&... arguments) const
    {
        return call({Object{arguments}...}, {});
    }
};

Dynamic member(const Object& owner, std::string_view path);

/// A global of the plug-in's module, which is where the load binds the host's names.
Dynamic global(std::string_view path);

Dynamic importModule(const char* module);

/// As "from module import name".
Dynamic imported(const char* module, const char* name);

/// A text for the host to draw.
Object shown(std::string_view text);

} // namespace rediri::host
