#include "base/pipeline.h"

#include "base/file.h"
#include "base/text.h"
#include "base/unicode.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rediri {
namespace {

using namespace std::chrono_literals;

/// Forgets the children that have ended. Each is asked for by number: the process has others.
void reapEnded(std::vector<pid_t>& children)
{
    std::erase_if(children, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

/// A program's output ends a moment before the program does. Allowing it that moment, a few
/// milliseconds at most, spares the receiver a zombie until the next pipeline.
void reapEnding(std::vector<pid_t>& children)
{
    reapEnded(children);
    for (auto pause = 25us; !children.empty() && pause < 5ms; pause *= 2) {
        std::this_thread::sleep_for(pause);
        reapEnded(children);
    }
}

/// Takes on stages that outlived their pipeline, and reaps those that have ended since.
void tendStragglers(const std::vector<pid_t>& newcomers)
{
    static std::mutex mutex;
    static std::vector<pid_t> stragglers;

    const std::lock_guard lock{mutex};
    reapEnded(stragglers);
    stragglers.insert(stragglers.end(), newcomers.begin(), newcomers.end());
}

/// Not left to posix_spawnp, which under emulation reports success for a missing program.
std::string findProgram(const std::string& name)
{
    std::vector<std::string> candidates{name};
    if (!contains(name, "/")) {
        const char* const searchPath = std::getenv("PATH");
        candidates = split(nameFromBytes(searchPath ? searchPath : "/bin:/usr/bin"), ":");
        for (std::string& folder : candidates)
            folder.append(folder.empty() ? "./" : "/").append(name);
    }

    int error = ENOENT;
    for (const std::string& candidate : candidates) {
        std::string path = nativeName(candidate);
        if (isRegularFile(candidate) && ::access(path.c_str(), X_OK) == 0)
            return path;
        if (!name.empty() && exists(candidate))
            error = EACCES;
    }
    throwSystemError(error, "cannot start '" + name + "'");
}

/// One of posix_spawn's two kinds of settings, released at the end of its scope.
template <class Settings, int (*initialise)(Settings*), int (*destroy)(Settings*)>
class Scoped {
public:
    Scoped()
    {
        if (initialise(&settings_) != 0)
            throw std::bad_alloc{};
    }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
    ~Scoped() { destroy(&settings_); }

    Settings* get() { return &settings_; }

private:
    Settings settings_{};
};

using FileActions = Scoped<posix_spawn_file_actions_t, posix_spawn_file_actions_init,
                           posix_spawn_file_actions_destroy>;
using Attributes = Scoped<posix_spawnattr_t, posix_spawnattr_init, posix_spawnattr_destroy>;

pid_t spawn(const Command& command, const Descriptor& input, const Descriptor& output)
{
    const std::string program = findProgram(command.at(0));
    const auto check = [&](int error) {
        if (error != 0)
            throwSystemError(error, "cannot start '" + command.front() + "'");
    };

    FileActions actions;
    if (input.isOpen())
        check(posix_spawn_file_actions_adddup2(actions.get(), input.number(), STDIN_FILENO));
    check(posix_spawn_file_actions_adddup2(actions.get(), output.number(), STDOUT_FILENO));
    check(posix_spawn_file_actions_addclosefrom_np(actions.get(), STDERR_FILENO + 1));

    // Our process ignores these two. A stage that did the same would outlive its reader.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    sigaddset(&signals, SIGXFSZ);
    Attributes attributes;
    check(posix_spawnattr_setsigdefault(attributes.get(), &signals));
    check(posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETSIGDEF));

    Command nativeWords = command;
    std::vector<char*> arguments;
    for (std::string& word : nativeWords) {
        word = nativeName(word);
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    pid_t child = 0;
    check(posix_spawn(&child, program.c_str(), actions.get(), attributes.get(), arguments.data(),
                      environ));
    return child;
}

} // namespace

Pipeline::Pipeline()
{
    tendStragglers({});
}

Pipeline::~Pipeline()
{
    reapEnded(stages_);
    for (const pid_t stage : stages_) {
        ::kill(stage, SIGKILL);
        TEMP_FAILURE_RETRY(::waitpid(stage, nullptr, 0));
    }
}

void Pipeline::start(const Command& command)
{
    const std::string subject = "pipe of '" + command.at(0) + "'";
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0)
        throwSystemError(errno, subject);
    Descriptor readingEnd{ends[0], subject};
    const Descriptor writingEnd{ends[1], subject};

    // Make room first: once the child runs, nothing may stop its number from being kept.
    stages_.reserve(stages_.size() + 1);
    stages_.push_back(spawn(command, output_, writingEnd));
    output_ = std::move(readingEnd);
}

std::string Pipeline::finish()
{
    std::string bytes = output_.readToEnd();
    reapEnding(stages_);
    tendStragglers(stages_);
    stages_.clear();
    return bytes;
}

} // namespace rediri
