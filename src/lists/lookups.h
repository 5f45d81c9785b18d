#pragma once

#include "base/value.h"
#include "host/service.h"
#include "host/tuner.h"
#include "lists/tuner_rows.h"
#include "panel/panel.h"

#include <string>
#include <vector>

// Questions about the service that the panel describes, and about the channel lists.
namespace rediri {

/// The tuner rows for the front end's data `frontendDataOrg`; none without data.
std::vector<TunerRow> getFEData(const host::TunerData& frontendDataOrg);

/// The host's item number `what`: a number, a text, "N/A", or "" when nothing is described.
Value getServiceInfoValue(Panel& panel, int what);

/// The names of all the channels in all the bouquets below `ref`.
std::vector<std::string> getListFromRef(const host::ServiceReference& ref);

/// The position, from 1, of a name among the radio or TV channels, as `ref` is one or the other.
std::string getServiceNumber(Panel& panel, const std::string& name, const std::string& ref);

} // namespace rediri
