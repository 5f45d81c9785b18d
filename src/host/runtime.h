#pragma once

#include "host/field.h"
#include "host/object.h"

#include <array>
#include <string_view>

// NOLINTNEXTLINE(bugprone-reserved-identifier): the runtime's own name for PyThreadState.
struct _ts;

namespace rediri::host {

/// Makes `module` the home of the plug-in's globals, for the life of the process.
void attachModule(const Object& module);

/// One of the plug-in's own functions or classes, to hand to the host.
Object own(const char* name);

Object ownModule();

/// One of the plug-in's own module globals.
template <class T>
Field<T> moduleField(const char* name)
{
    return {ownModule(), name};
}

/// The time in seconds since the epoch.
double now();

/// The code point of each byte in a one-byte encoding, -1 where it has none.
std::array<int, 256> byteMap(std::string_view encoding);

/// Lets the runtime's other threads run while it lives. No host object may be touched meanwhile.
class OtherThreadsMayRun {
public:
    OtherThreadsMayRun();
    OtherThreadsMayRun(const OtherThreadsMayRun&) = delete;
    OtherThreadsMayRun& operator=(const OtherThreadsMayRun&) = delete;
    ~OtherThreadsMayRun();

private:
    _ts* thread_;
};

} // namespace rediri::host
