#pragma once

#include "host/object.h"

#include <string>
#include <vector>

namespace rediri::host {

/// An entry of the host's list of record timers.
class RecordTimer : public Face {
public:
    using Face::Face;

    /// The list as it is now; it stays as it is when the host's changes.
    static std::vector<RecordTimer> all();

    /// Whether it is in its running state and not disabled.
    bool isActive() const;
    bool isRunning() const;
    /// Whether it only changes the channel.
    bool onlyZaps() const;
    bool repeats() const;

    std::string name() const;
    std::string channelName() const;
    /// Fails for a timer that has not been given a file.
    Value fileName() const;
    /// In seconds since the epoch.
    Integer begin() const;
    Integer end() const;

    /// Ends the recording without the standby or shutdown that was to follow it.
    void remove() const;
};

/// The time of day as the host words it.
std::string timeOfDay(Integer time);

} // namespace rediri::host
