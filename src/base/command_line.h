#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rediri {

/// A program and its arguments.
using Command = std::vector<std::string>;

/// Cuts a command line at every "| ", inside quotes too, and splits each stage by the shell's
/// quoting rules. Nothing is expanded. Throws std::invalid_argument, naming the line, when in some
/// stage a quote stays open, a backslash comes last, there is a NUL or there is no word.
std::vector<Command> parsePipeline(std::string_view commandLine);

} // namespace rediri
