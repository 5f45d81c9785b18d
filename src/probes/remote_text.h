#pragma once

#include <optional>
#include <string>

namespace rediri {

/// The text file `pcarpeta` of the FTP server `url`, closed by a separator; nothing on any failure.
std::optional<std::string> devhtml(const std::string& url, const std::string& usuario,
                                   const std::string& pwd,
                                   const std::optional<std::string>& pcarpeta);

} // namespace rediri
