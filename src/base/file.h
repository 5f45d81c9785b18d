#pragma once

#include "base/descriptor.h"
#include "base/number.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Failures are std::system_error and name the path.
namespace rediri {

bool exists(std::string_view path);

/// True for a link to a regular file too.
bool isRegularFile(std::string_view path);

Descriptor openForReading(std::string_view path);

/// The whole file; bytes that are not UTF-8 become U+FFFD.
std::string readText(std::string_view path);

/// Puts a new file, readable by all, in the place of whatever has that name, without following a
/// link there. A failure changes nothing and leaves nothing behind.
void replaceFile(std::string_view path, std::string_view text);

/// A file that is already gone is no failure.
void removeFile(std::string_view path);

struct FolderEntry {
    std::string name;
    /// The last change of status, in seconds and nanoseconds; zero if it cannot be read.
    std::pair<Integer, Integer> changed;
};

/// A folder that does not exist has none.
std::vector<FolderEntry> folderEntries(std::string_view folder);

/// The space of a file system, in bytes.
struct Space {
    Integer total;
    Integer free;
    /// What is free less the reserve of the superuser.
    Integer available;
};

Space fileSystemSpace(std::string_view path);

} // namespace rediri
