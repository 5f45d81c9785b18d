#include "panel/sub_view.h"

#include "base/table.h"

#include <array>

namespace rediri {
namespace {

constexpr auto subViewWords = std::to_array<std::pair<SubView, const char*>>({
    {SubView::Normal, ""},
    {SubView::KernelMessages, "dmesg"},
    {SubView::CrashLog, "cras"},
    {SubView::LongPing, "ping"},
});

} // namespace

SubView SubViewField::get() const
{
    const std::string held = word_.get();
    for (const auto& [view, word] : subViewWords) {
        if (held == word)
            return view;
    }
    return SubView::Other;
}

void SubViewField::set(SubView view)
{
    word_.set(lookUp(subViewWords, view));
}

} // namespace rediri
