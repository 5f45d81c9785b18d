#include "host/translation.h"

// All that the code under test needs of a host. Like a real catalogue, it has a header.
std::string rediri::_(std::string_view txt)
{
    return txt.empty() ? "Project-Id-Version: RediRi" : std::string{txt};
}
