#include "base/file.h"

#include "base/unicode.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

static_assert(sizeof(fsblkcnt_t) == 8, "large disks need _FILE_OFFSET_BITS=64");

namespace rediri {
namespace {

void check(int result, std::string_view path)
{
    if (result != 0)
        throwSystemError(errno, path);
}

struct FolderCloser {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

/// Null at the end of the folder, which only errno tells from a failure.
const dirent* nextEntry(DIR* stream, std::string_view folder)
{
    errno = 0;
    const dirent* const entry = ::readdir(stream);
    if (!entry && errno != 0)
        throwSystemError(errno, folder);
    return entry;
}

struct FileRemover {
    void operator()(const char* path) const { ::unlink(path); }
};

} // namespace

bool exists(std::string_view path)
{
    return ::access(nativeName(path).c_str(), F_OK) == 0;
}

bool isRegularFile(std::string_view path)
{
    struct stat status {};
    return ::stat(nativeName(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

Descriptor openForReading(std::string_view path)
{
    return {::open(nativeName(path).c_str(), O_RDONLY | O_CLOEXEC), path};
}

std::string readText(std::string_view path)
{
    return textFromBytes(openForReading(path).readToEnd());
}

void replaceFile(std::string_view path, std::string_view text)
{
    const std::string target = nativeName(path);
    std::string draft = target + ".XXXXXX";
    Descriptor file{::mkostemp(draft.data(), O_CLOEXEC), path};
    std::unique_ptr<const char, FileRemover> unfinished{draft.c_str()};

    check(::fchmod(file.number(), 0644), path);
    file.write(toBytes(text));
    file.close();
    check(::rename(draft.c_str(), target.c_str()), path);
    static_cast<void>(unfinished.release());
}

void removeFile(std::string_view path)
{
    if (::unlink(nativeName(path).c_str()) != 0 && errno != ENOENT)
        throwSystemError(errno, path);
}

std::vector<FolderEntry> folderEntries(std::string_view folder)
{
    const std::unique_ptr<DIR, FolderCloser> stream{::opendir(nativeName(folder).c_str())};
    if (!stream && (errno == ENOENT || errno == ENOTDIR))
        return {};
    if (!stream)
        throwSystemError(errno, folder);

    std::vector<FolderEntry> entries;
    while (const dirent* entry = nextEntry(stream.get(), folder)) {
        const std::string_view name{entry->d_name};
        if (name == "." || name == "..")
            continue;
        struct stat status {};
        if (::fstatat(::dirfd(stream.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            status = {};
        entries.push_back({nameFromBytes(name), {status.st_ctim.tv_sec, status.st_ctim.tv_nsec}});
    }
    return entries;
}

Space fileSystemSpace(std::string_view path)
{
    struct statvfs status {};
    check(::statvfs(nativeName(path).c_str(), &status), path);

    const auto bytes = [&](fsblkcnt_t blocks) {
        return product(static_cast<Integer>(blocks), static_cast<Integer>(status.f_bsize));
    };
    return {.total = bytes(status.f_blocks),
            .free = bytes(status.f_bfree),
            .available = bytes(status.f_bavail)};
}

} // namespace rediri
