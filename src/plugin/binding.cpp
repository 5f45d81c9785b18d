#include "plugin/binding.h"

#include "base/unicode.h"
#include "host/dynamic.h"
#include "host/runtime.h"

#include <frameobject.h>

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

/// Makes the failure that is being handled the runtime's pending exception.
void raiseInRuntime()
{
    try {
        throw;
    } catch (py::error_already_set& error) {
        error.restore();
    } catch (const std::exception&) {
        // pybind11 translates only what leaves one of its functions.
        const py::cpp_function fail{[] { throw; }};
        Py_XDECREF(PyObject_CallNoArgs(fail.ptr()));
    }
}

/// A frame in which nothing ever runs, or null. It leaves the pending exception as it is.
PyFrameObject* newFrame(const std::string& function)
{
    const py::error_scope pending;
    // The angle brackets tell whoever prints a trace that there is no source to quote.
    PyCodeObject* const code = PyCode_NewEmpty("<RediRi>", function.c_str(), 0);
    PyObject* const globals = code ? PyDict_New() : nullptr;
    PyFrameObject* const frame =
        globals ? PyFrame_New(PyThreadState_Get(), code, globals, nullptr) : nullptr;
    Py_XDECREF(globals);
    Py_XDECREF(code);
    return frame;
}

} // namespace

void registerErrors()
{
    py::register_local_exception_translator(translate);
}

void detail::rethrowTraced(Name name)
{
    const std::string owner = name.owner ? std::string{"."} + name.owner : "";
    const std::string function = qualifiedName + owner + "." + name.function;

    raiseInRuntime();
    if (PyFrameObject* const frame = newFrame(function)) {
        PyTraceBack_Here(frame);
        Py_DECREF(frame);
    }
    throw py::error_already_set{};
}

void detail::addFunction(const char* name, const py::cpp_function& function)
{
    function.attr("__module__") = qualifiedName;
    host::Dynamic{host::ownModule()}.setAttr(name, objectOf(function));
}

Class::Class(const char* name, const char* base) : name_{name}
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
