#pragma once

#include "host/service.h"
#include "panel/panel.h"

#include <string>

// Both write a position alike, as in "19.2E" or "0.8W", so that one finds what the other stored.
namespace rediri {

/// Adds the receiver's satellite list to `satNames`. One that is missing or broken adds nothing
/// and is a failure.
void readSatXml(Panel& panel);

/// The position of the satellite that carries a service; "" if none does.
std::string getOrbitalPosition(const host::ServiceInformation& info);

} // namespace rediri
