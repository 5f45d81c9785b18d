#pragma once

#include "host/object.h"
#include "host/transponder.h"

#include <string>
#include <vector>

namespace rediri::host {

/// Tuning parameters in the host's own, coded form.
class TunerData : public Face {
public:
    using Face::Face;

    bool isEmpty() const;
    Transponder coded() const;
};

/// The host's means of making tuner data readable. A host may lack it.
class TunerDataConverter : public Face {
public:
    using Face::Face;

    static TunerDataConverter load();

    Transponder readable(const TunerData& data) const;
};

enum class Reception { Quality, Power, BitErrorRate };

/// The tuner that receives a service.
class Frontend : public Face {
public:
    using Face::Face;

    /// The reading that stands for 100 per cent.
    static constexpr Integer fullScale = 65536;

    Integer reading(Reception what) const;
    TunerData tunerData() const;
};

/// One line for each tuner slot, that of tuner A first.
std::vector<std::string> tunerDescriptions();

} // namespace rediri::host
