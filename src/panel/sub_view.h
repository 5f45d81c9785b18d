#pragma once

#include "host/field.h"

#include <string>

namespace rediri {

/// What a colour key has asked the next build of a page to show.
enum class SubView {
    Normal,
    KernelMessages,
    CrashLog,
    /// The connection test with three packets.
    LongPing,
    /// A word that no page knows.
    Other,
};

/// The field that holds the sub-view. The host sees it as a word.
class SubViewField {
public:
    SubViewField(const host::Object& owner, const char* name) : word_{owner, name} {}

    SubView get() const;
    void set(SubView view);
    void setWord(const std::string& word) { word_.set(word); }

private:
    host::Field<std::string> word_;
};

} // namespace rediri
