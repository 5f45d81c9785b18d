#pragma once

#include "base/command_line.h"

#include <string>
#include <string_view>
#include <vector>

// Running the receiver's programs. A call waits, without a time limit, for the end of the output.
// A program that cannot be started is a std::system_error; how a program ends does not matter.
namespace rediri {

/// The text that stands where a reading is missing.
std::string noInformation();

/// The output of a command line whose stages are joined by "| ", without its final line feeds.
/// Less than two characters count as none: "" if `nulo`, else `noInformation`.
/// Bad quoting, a NUL and an empty stage are a std::invalid_argument.
std::string cargaosinfo(std::string_view orden, bool nulo = false);

/// The same for stages that are already split, as they must be when a word comes from outside.
std::string commandText(const std::vector<Command>& stages, bool nulo = false);

/// The output of one program as it was printed.
std::string outputOf(const Command& command);

/// What `cargaosinfo` would make of a "cat" of the file.
std::string fileText(std::string_view path);

} // namespace rediri
