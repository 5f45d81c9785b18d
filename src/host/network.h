#pragma once

#include "host/object.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rediri::host {

/// An adapter's addresses, each in the text form of whatever the host holds.
struct Addresses {
    std::string ip;
    std::string netmask;
    std::string gateway;
    bool dhcp;
};

/// The host's network service.
class Network : public Face {
public:
    using Face::Face;

    static Network load();

    std::vector<std::string> interfaces() const;
    std::size_t configuredCount() const;
    std::string friendlyName(std::string_view interface) const;
    bool isUp(std::string_view interface) const;
    Addresses addresses(std::string_view interface) const;

    void reloadNameServers() const;
    /// Each in its text form, such as "[192, 0, 2, 1]".
    std::vector<std::string> nameServers() const;
};

// The two clients are the runtime's and are imported when first needed. The time-out holds for
// each wait, not in total, and what they receive must be UTF-8.

std::string httpGet(std::string_view url, std::chrono::seconds timeout);

struct FtpLogin {
    std::string server;
    std::string user;
    std::string password;
};

/// The lines of a remote text file, without their line ends.
std::vector<std::string> ftpLines(const FtpLogin& login, const std::optional<std::string>& path,
                                  std::chrono::seconds timeout);

} // namespace rediri::host
