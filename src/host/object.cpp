#include "host/object.h"

#include <pybind11/pybind11.h>

#include <stdexcept>

namespace py = pybind11;

namespace rediri::host {
namespace {

/// Lets lone surrogates through in both directions; see base/unicode.h.
constexpr const char* keepSurrogates = "surrogatepass";

bool checked(int result)
{
    if (result < 0)
        throw py::error_already_set{};
    return result > 0;
}

} // namespace

Object::Object(const Object& other) noexcept : handle_{other.handle_}
{
    Py_XINCREF(handle_);
}

Object& Object::operator=(Object other) noexcept
{
    std::swap(handle_, other.handle_);
    return *this;
}

Object::~Object()
{
    Py_XDECREF(handle_);
}

Object::Object(bool flag) : Object{borrow(flag ? Py_True : Py_False)} {}

Object::Object(int number) : Object{adopt(PyLong_FromLong(number))} {}

Object::Object(Integer number) : Object{adopt(PyLong_FromLongLong(number))} {}

Object::Object(double number) : Object{adopt(PyFloat_FromDouble(number))} {}

Object::Object(const char* text) : Object{std::string_view{text}} {}

Object::Object(std::string_view text)
    : Object{adopt(PyUnicode_DecodeUTF8(text.data(), std::ssize(text), keepSurrogates))}
{}

Object::Object(const std::string& text) : Object{std::string_view{text}} {}

Object::Object(const Face& face) : Object{face.object()} {}

Object Object::list(std::initializer_list<Object> items)
{
    Object list = adopt(PyList_New(0));
    for (const Object& item : items)
        list.append(item);
    return list;
}

Object Object::tuple(std::initializer_list<Object> items)
{
    Object tuple = adopt(PyTuple_New(std::ssize(items)));
    Py_ssize_t index = 0;
    for (const Object& item : items)
        checked(PyTuple_SetItem(tuple.handle(), index++, Py_NewRef(item.handle())));
    return tuple;
}

Object Object::dictionary()
{
    return adopt(PyDict_New());
}

void Object::append(const Object& item) const
{
    checked(PyList_Append(handle(), item.handle()));
}

Object Object::adopt(PyObject* handle)
{
    if (!handle)
        throw py::error_already_set{};
    Object object;
    object.handle_ = handle;
    return object;
}

Object Object::borrow(PyObject* handle)
{
    return adopt(Py_XNewRef(handle));
}

PyObject* Object::handle() const noexcept
{
    return handle_ ? handle_ : Py_None;
}

bool Object::isNone() const noexcept
{
    return handle() == Py_None;
}

bool Object::isText() const noexcept
{
    return PyUnicode_Check(handle());
}

bool Object::isReal() const noexcept
{
    return PyFloat_Check(handle());
}

bool Object::equals(const Object& other) const
{
    return checked(PyObject_RichCompareBool(handle(), other.handle(), Py_EQ));
}

std::string Object::text() const
{
    if (!isText())
        throw py::type_error{std::string{"expected a text, not "} + Py_TYPE(handle())->tp_name};
    const Object bytes = adopt(PyUnicode_AsEncodedString(handle(), "utf-8", keepSurrogates));
    return py::reinterpret_borrow<py::bytes>(bytes.handle());
}

std::string Object::textForm() const
{
    return adopt(PyObject_Str(handle())).text();
}

Integer Object::integer() const
{
    const long long number = PyLong_AsLongLong(handle());
    if (number == -1 && PyErr_Occurred())
        throw py::error_already_set{};
    return number;
}

int Object::smallInteger() const
{
    const Integer number = integer();
    if (!std::in_range<int>(number))
        throw std::overflow_error{"number out of range"};
    return static_cast<int>(number);
}

Number Object::number() const
{
    if (isReal())
        return PyFloat_AsDouble(handle());
    return integer();
}

Value Object::value() const
{
    if (isNone())
        return Absent{};
    if (isReal())
        return PyFloat_AsDouble(handle());
    if (PyLong_Check(handle()) && !PyBool_Check(handle()))
        return integer();
    return textForm();
}

bool Object::truth() const
{
    return checked(PyObject_IsTrue(handle()));
}

std::vector<Object> Object::items() const
{
    std::vector<Object> found;
    for (const py::handle item : py::handle{handle()})
        found.push_back(borrow(item.ptr()));
    return found;
}

} // namespace rediri::host
