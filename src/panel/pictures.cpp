#include "panel/pictures.h"

#include "host/menu_plugin.h"
#include "host/runtime.h"

namespace rediri {

host::Field<std::string> carpetaimg()
{
    return host::moduleField<std::string>("carpetaimg");
}

Pictures::Pictures() : prefix_{carpetaimg().get() + (host::esHD() ? "HD" : "")} {}

} // namespace rediri
