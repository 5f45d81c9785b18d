#include "plugin/binding.h"

#include "base/unicode.h"
#include "host/dynamic.h"
#include "host/runtime.h"

#include <stdexcept>
#include <system_error>

namespace rediri::binding {
namespace {

constexpr const char* qualifiedName = "plugin.zqtPlugins.RediRi.plugin";

host::Object objectOf(py::handle handle)
{
    return host::Object::borrow(handle.ptr());
}

/// pybind11's own rules do for the rest. These two can quote a path or a command line.
void translate(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const std::system_error& error) {
        const host::Object raised =
            host::Dynamic{objectOf(PyExc_OSError)}(error.code().value(), drawable(error.what()));
        PyErr_SetObject(py::type::handle_of(raised.handle()).ptr(), raised.handle());
    } catch (const std::invalid_argument& error) {
        PyErr_SetString(PyExc_ValueError, drawable(error.what()).c_str());
    }
}

} // namespace

void registerErrors()
{
    py::register_local_exception_translator(translate);
}

void detail::addFunction(const char* name, const py::cpp_function& function)
{
    function.attr("__module__") = qualifiedName;
    host::Dynamic{host::ownModule()}.setAttr(name, objectOf(function));
}

Class::Class(const char* name, const char* base)
{
    const host::Object parent = host::global(base);
    const host::Dynamic members{host::Object::dictionary()};
    members.setItem("__module__", qualifiedName);

    const host::Dynamic metaclass{objectOf(py::type::handle_of(parent.handle()))};
    const host::Object type = metaclass(name, host::Object::tuple({parent}), members);
    host::Dynamic{host::ownModule()}.setAttr(name, type);
    type_ = py::reinterpret_borrow<py::object>(type.handle());
}

Class& Class::attribute(const char* name, const host::Object& value)
{
    type_.attr(name) = py::handle{value.handle()};
    return *this;
}

Class& Class::addMethod(const char* name, const py::cpp_function& method)
{
    method.attr("__func__").attr("__module__") = qualifiedName;
    return attribute(name, objectOf(method));
}

} // namespace rediri::binding
