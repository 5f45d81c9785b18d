#pragma once

#include "host/object.h"

#include <pybind11/pybind11.h>

#include <exception>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

// The door between the runtime and typed C++. Arguments come in through Object::as and results
// leave through Object's constructors, so that pybind11 never converts a text itself.
namespace rediri::binding {

namespace py = pybind11;

/// Makes our own failures leave as the runtime's exceptions of the same meaning.
void registerErrors();

/// Marks a function that accepts further keywords and ignores them.
template <class Function>
struct AnyKeywords {
    explicit AnyKeywords(Function wrapped) : function{wrapped} {}

    Function function;
};

namespace detail {

/// What a function is called in a trace. Both texts must last, as literals do.
struct Name {
    /// The class of a method, else null.
    const char* owner;
    const char* function;
};

/// Throws on the failure that is being handled, with an entry for `name` in its trace.
[[noreturn]] void rethrowTraced(Name name);

template <class>
using Handle = py::handle;

/// The type that holds an argument during the call.
template <class Parameter, class Plain = std::remove_cvref_t<Parameter>>
using Held = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;

template <class... Ignored, class Result, class... Parameters>
auto wrapPointer(Name name, Result (*function)(Parameters...))
{
    return [name, function](Handle<Parameters>... handles, const Ignored&... /*keywords*/) {
        try {
            std::tuple<Held<Parameters>...> arguments{
                host::Object::borrow(handles.ptr()).template as<Held<Parameters>>()...};

            host::Object result;
            if constexpr (std::is_void_v<Result>)
                std::apply(function, arguments);
            else
                result = std::apply(function, arguments);
            return py::reinterpret_borrow<py::object>(result.handle());
        } catch (const std::exception&) {
            rethrowTraced(name);
        }
    };
}

template <class Function>
auto wrap(Name name, Function function)
{
    return wrapPointer(name, +function);
}

template <class Function>
auto wrap(Name name, AnyKeywords<Function> marked)
{
    return wrapPointer<py::kwargs>(name, +marked.function);
}

void addFunction(const char* name, const py::cpp_function& function);

} // namespace detail

/// Adds a function to the module. `parameters` are its names and defaults, as in "size"_a.
template <class Function, class... Parameters>
void define(const char* name, Function function, const Parameters&... parameters)
{
    detail::addFunction(name,
                        {detail::wrap({nullptr, name}, function), py::name{name}, parameters...});
}

/// A class of the module.
class Class {
public:
    /// Derives it from the host class that the module knows as `base`.
    Class(const char* name, const char* base);

    Class& attribute(const char* name, const host::Object& value);

    /// The function's first parameter is the object; `parameters` name the others.
    template <class Function, class... Parameters>
    Class& method(const char* name, Function function, const Parameters&... parameters)
    {
        return addMethod(name, {detail::wrap({name_, name}, function), py::name{name},
                                py::is_method{type_}, parameters...});
    }

    template <class Function, class... Parameters>
    Class& constructor(Function function, const Parameters&... parameters)
    {
        // pybind11 takes a function named "__init__" for one of its own, and crashes on our class.
        return addMethod("__init__", {detail::wrap({name_, "__init__"}, function),
                                      py::name{"construct"}, py::is_method{type_}, parameters...});
    }

private:
    Class& addMethod(const char* name, const py::cpp_function& method);

    const char* name_;
    py::object type_;
};

} // namespace rediri::binding
