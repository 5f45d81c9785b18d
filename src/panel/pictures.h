#pragma once

#include "host/field.h"

#include <string>

namespace rediri {

inline constexpr const char* menuPluginFolder =
    "/usr/lib/enigma2/python/Plugins/Extensions/kelmoMenu/";
inline constexpr const char* pictureFolder =
    "/usr/lib/enigma2/python/Plugins/Extensions/kelmoMenu/zqtPlugins/RediRi/res/";

/// The module global that holds `pictureFolder`.
host::Field<std::string> carpetaimg();

/// The paths of our pictures in the size that the screen has now.
class Pictures {
public:
    Pictures();

    std::string path(const std::string& name) const { return prefix_ + name + "-fs8.png"; }

private:
    std::string prefix_;
};

} // namespace rediri
