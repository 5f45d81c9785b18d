#pragma once

#include "base/command_line.h"
#include "base/descriptor.h"

#include <string>
#include <vector>

#include <sys/types.h>

namespace rediri {

/// Child processes, each reading what the one before it prints. No shell is involved.
///
/// They share our standard error, and the first our standard input; they get no other descriptor.
class Pipeline {
public:
    Pipeline();
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;
    /// Kills and reaps the stages of a pipeline that was not read to its end.
    ~Pipeline();

    /// Starts a further stage at once. Throws std::system_error, naming the program, if it cannot.
    void start(const Command& command);

    /// All the bytes that the last stage prints, however long that takes. A stage that outlives
    /// its output is left running, and is reaped by a later pipeline.
    std::string finish();

private:
    std::vector<pid_t> stages_;
    Descriptor output_;
};

} // namespace rediri
