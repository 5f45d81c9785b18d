#pragma once

#include <exception>
#include <optional>
#include <type_traits>

namespace rediri {

/// Runs `work` and swallows its failure, ours or the host's. Nothing else in the plug-in does.
///
/// Work without a result answers whether it completed; other work answers its result, if any.
template <class Work>
auto forgive(const Work& work)
{
    using Result = std::invoke_result_t<Work>;
    using Outcome = std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>>;
    try {
        if constexpr (std::is_void_v<Result>) {
            work();
            return true;
        } else {
            return Outcome{work()};
        }
    } catch (const std::exception&) {
        return Outcome{};
    }
}

} // namespace rediri
