#pragma once

#include "host/object.h"
#include "host/tuner.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rediri::host {

/// An entry of a bouquet, or of a list of bouquets.
struct ListedService {
    std::string reference;
    std::string name;
};

/// What names a channel, a file or a stream to the host. It may be None.
class ServiceReference : public Face {
public:
    using Face::Face;

    static ServiceReference parse(std::string_view text);

    bool isSet() const;
    std::string toString() const;

    /// Whether it names a group of alternatives.
    bool isGroup() const;
    /// The member of such a group that can be played now.
    ServiceReference bestPlayable() const;

    /// The sorted contents of the bouquet or list of bouquets that it names.
    std::vector<ListedService> contents() const;
};

enum class ServiceItem {
    Provider,
    Aspect,
    VideoWidth,
    VideoHeight,
    VideoPid,
    AudioPid,
    PcrPid,
    PmtPid,
    TextPid,
    TransportStreamId,
    NetworkId,
    ServiceId,
};

/// The number by which the host knows that item.
int indexOf(ServiceItem item);

/// What the host knows about a service that it plays.
class ServiceInformation : public Face {
public:
    using Face::Face;

    /// Answers of `number` that are no values.
    static constexpr Integer unavailable = -1;
    static constexpr Integer isText = -2;

    std::string name() const;
    Integer number(int index) const;
    std::string text(int index) const;
    std::optional<TunerData> transponder() const;
};

/// What the host's channel lists know about a service, played or not.
class ServiceRecord : public Face {
public:
    using Face::Face;

    static ServiceRecord of(const ServiceReference& reference);

    TunerData transponder(const ServiceReference& reference) const;
};

class Service : public Face {
public:
    using Face::Face;

    static Service of(const ServiceReference& reference);

    std::string name() const;
    std::optional<ServiceInformation> information() const;
    /// Fails for a service that is not being played.
    std::optional<Frontend> frontend() const;
};

} // namespace rediri::host
