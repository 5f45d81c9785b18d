#include "host/dynamic.h"

#include "base/unicode.h"
#include "host/runtime.h"

#include <pybind11/pybind11.h>

namespace py = pybind11;

namespace rediri::host {

Dynamic Dynamic::attr(std::string_view path) const
{
    const std::size_t dot = path.find('.');
    // The runtime's attribute cache holds on to the names it is asked for, so ask with its own.
    PyObject* name = Py_NewRef(Object{path.substr(0, dot)}.handle());
    PyUnicode_InternInPlace(&name);

    const Dynamic found{adopt(PyObject_GetAttr(handle(), adopt(name).handle()))};
    return dot == std::string_view::npos ? found : found.attr(path.substr(dot + 1));
}

void Dynamic::setAttr(std::string_view name, const Object& value) const
{
    py::setattr(handle(), Object{name}.handle(), value.handle());
}

Dynamic Dynamic::operator[](const Object& key) const
{
    return Dynamic{adopt(PyObject_GetItem(handle(), key.handle()))};
}

void Dynamic::setItem(const Object& key, const Object& value) const
{
    if (PyObject_SetItem(handle(), key.handle(), value.handle()) != 0)
        throw py::error_already_set{};
}

bool Dynamic::holds(const Object& key) const
{
    const int found = PySequence_Contains(handle(), key.handle());
    if (found < 0)
        throw py::error_already_set{};
    return found > 0;
}

Dynamic Dynamic::call(std::initializer_list<Object> arguments, Keywords keywords) const
{
    const Dynamic named{keywords.size() > 0 ? dictionary() : Object{}};
    for (const auto& [name, value] : keywords)
        named.setItem(adopt(PyUnicode_InternFromString(name)), value);

    return Dynamic{adopt(PyObject_Call(handle(), tuple(arguments).handle(),
                                       named.isNone() ? nullptr : named.handle()))};
}

Dynamic member(const Object& owner, std::string_view path)
{
    return Dynamic{owner}.attr(path);
}

Dynamic global(std::string_view path)
{
    return member(ownModule(), path);
}

Dynamic importModule(const char* module)
{
    return Dynamic{Object::adopt(PyImport_ImportModule(module))};
}

Dynamic imported(const char* module, const char* name)
{
    const Dynamic source = importModule(module);
    if (PyObject* const found = PyObject_GetAttrString(source.handle(), name))
        return Dynamic{Object::adopt(found)};

    if (PyErr_ExceptionMatches(PyExc_AttributeError))
        PyErr_Format(PyExc_ImportError, "cannot import name '%s' from '%s'", name, module);
    throw py::error_already_set{};
}

Object shown(std::string_view text)
{
    return drawable(text);
}

} // namespace rediri::host
