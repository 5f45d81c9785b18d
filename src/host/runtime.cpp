#include "host/runtime.h"

#include "host/dynamic.h"

#include <pybind11/pybind11.h>

#include <numeric>
#include <stdexcept>

namespace rediri::host {
namespace {

// Not an Object: its destructor would run after the runtime has gone.
PyObject* attachedModule = nullptr;

} // namespace

void attachModule(const Object& module)
{
    Py_XDECREF(std::exchange(attachedModule, Py_NewRef(module.handle())));
}

Object ownModule()
{
    return Object::borrow(attachedModule);
}

Object own(const char* name)
{
    return global(name);
}

double now()
{
    return toReal(global("time")().number());
}

std::array<int, 256> byteMap(std::string_view encoding)
{
    std::array<unsigned char, 256> bytes{};
    std::iota(bytes.begin(), bytes.end(), 0);
    const Object text =
        Object::adopt(PyUnicode_Decode(reinterpret_cast<const char*>(bytes.data()), bytes.size(),
                                       std::string{encoding}.c_str(), "replace"));
    if (PyUnicode_GetLength(text.handle()) != std::ssize(bytes))
        throw std::invalid_argument{"not a one-byte encoding"};

    std::array<int, 256> map{};
    for (const unsigned char byte : bytes) {
        const Py_UCS4 codePoint = PyUnicode_ReadChar(text.handle(), byte);
        map.at(byte) =
            codePoint == Py_UNICODE_REPLACEMENT_CHARACTER ? -1 : static_cast<int>(codePoint);
    }
    return map;
}

OtherThreadsMayRun::OtherThreadsMayRun() : thread_{PyEval_SaveThread()} {}

OtherThreadsMayRun::~OtherThreadsMayRun()
{
    PyEval_RestoreThread(thread_);
}

} // namespace rediri::host
