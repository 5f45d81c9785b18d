#pragma once

#include "base/value.h"

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// NOLINTNEXTLINE(bugprone-reserved-identifier): the runtime's own name for PyObject.
struct _object;

namespace rediri::host {

class Face;

/// An opaque, counted reference to an object of the host's runtime. It is None by default.
///
/// C++ values turn into it by themselves and come back through `as`. Whatever the runtime raises
/// on the way travels as a C++ exception and reaches the host as it was.
class Object {
public:
    Object() = default;
    Object(const Object& other) noexcept;
    Object(Object&& other) noexcept : handle_{std::exchange(other.handle_, nullptr)} {}
    Object& operator=(Object other) noexcept;
    ~Object();

    Object(Absent /*nothing*/) {}
    Object(bool flag);
    Object(int number);
    Object(Integer number);
    Object(double number);
    Object(const char* text);
    Object(std::string_view text);
    Object(const std::string& text);
    Object(const Face& face);

    template <class Enum>
    Object(Enum value) requires std::is_enum_v<Enum> : Object{static_cast<int>(value)}
    {}

    template <class T>
    Object(const std::optional<T>& value) : Object{value ? Object{*value} : Object{}}
    {}

    template <class... Kinds>
    Object(const std::variant<Kinds...>& value)
        : Object{std::visit([](const auto& held) { return Object{held}; }, value)}
    {}

    template <class T>
    Object(const std::vector<T>& items) : Object{list({})}
    {
        for (const T& item : items)
            append(item);
    }

    static Object list(std::initializer_list<Object> items);
    static Object tuple(std::initializer_list<Object> items);
    static Object dictionary();
    void append(const Object& item) const;

    /// Takes over the new reference that a call of the runtime returned, or throws its error.
    static Object adopt(_object* handle);
    static Object borrow(_object* handle);
    _object* handle() const noexcept;

    bool isNone() const noexcept;
    bool isSameAs(const Object& other) const noexcept { return handle() == other.handle(); }
    bool isText() const noexcept;
    bool isReal() const noexcept;
    bool equals(const Object& other) const;

    /// The object as a `T`. A bool is its truth and a face takes anything; else it must be of the
    /// kind asked for.
    template <class T>
    T as() const;

    std::string text() const;
    /// The text that the runtime shows for an object of any kind.
    std::string textForm() const;
    Integer integer() const;
    Number number() const;
    /// Objects that are no number and no text come as their text form.
    Value value() const;
    bool truth() const;
    std::vector<Object> items() const;

private:
    int smallInteger() const;

    /// Null stands for None.
    _object* handle_ = nullptr;
};

/// The base of every typed view of a host object.
class Face {
public:
    explicit Face(Object object) : object_{std::move(object)} {}

    const Object& object() const { return object_; }

private:
    Object object_;
};

/// An argument that is passed by name.
struct Keyword {
    const char* name;
    Object value;
};

using Keywords = std::initializer_list<Keyword>;

template <class T>
T Object::as() const
{
    if constexpr (std::is_same_v<T, Object> || std::derived_from<T, Face>) {
        return T{*this};
    } else if constexpr (std::is_same_v<T, bool>) {
        return truth();
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        return static_cast<T>(smallInteger());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return text();
    } else if constexpr (std::is_same_v<T, Number>) {
        return number();
    } else if constexpr (std::is_same_v<T, Value>) {
        return value();
    } else if constexpr (std::is_same_v<T, std::optional<typename T::value_type>>) {
        return isNone() ? T{} : T{as<typename T::value_type>()};
    } else {
        T converted;
        for (const Object& item : items())
            converted.push_back(item.as<typename T::value_type>());
        return converted;
    }
}

} // namespace rediri::host
