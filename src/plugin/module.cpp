#include "base/unicode.h"
#include "host/names.h"
#include "host/runtime.h"
#include "host/translation.h"
#include "pages/about.h"
#include "panel/page_table.h"
#include "panel/pictures.h"
#include "plugin/binding.h"
#include "plugin/exports.h"
#include "probes/recordings.h"

#include <array>

namespace rediri {
namespace {

namespace py = pybind11;

void setUpTranslation()
{
    const std::string lang = host::languageCode();
    host::moduleField<std::string>("lang").set(lang);

    const std::string language = characters(lang, 0, 2);
    host::bindCatalogues(language);
    lenguaje().set(language);
}

void load(py::handle module)
{
    host::attachModule(host::Object::borrow(module.ptr()));
    host::bindFrameworkNames();
    setUpTranslation();

    filename().set("");
    carpetaimg().set(pictureFolder);
    publishPageTable();
    host::bindHardwareNames();

    exportFunctions();
    exportScreens();
}

/// Runs the load as a function of the runtime, so that a failure leaves it as any other would.
int execute(PyObject* module) noexcept
{
    try {
        binding::registerErrors();
        const py::cpp_function loader{load};
        const auto result =
            py::reinterpret_steal<py::object>(PyObject_CallOneArg(loader.ptr(), module));
        return result ? 0 : -1;
    } catch (const std::exception& error) {
        PyErr_SetString(PyExc_ImportError, error.what());
        return -1;
    }
}

} // namespace
} // namespace rediri

// Not PYBIND11_MODULE, which would turn every failure of the load into an ImportError.
PyMODINIT_FUNC PyInit_plugin()
{
    static auto slots = std::to_array<PyModuleDef_Slot>({
        {Py_mod_exec, reinterpret_cast<void*>(rediri::execute)},
        {0, nullptr},
    });
    static PyModuleDef definition{.m_base = PyModuleDef_HEAD_INIT,
                                  .m_name = "plugin",
                                  .m_doc = nullptr,
                                  .m_size = 0,
                                  .m_methods = nullptr,
                                  .m_slots = slots.data(),
                                  .m_traverse = nullptr,
                                  .m_clear = nullptr,
                                  .m_free = nullptr};
    return PyModuleDef_Init(&definition);
}
