#pragma once

#include "base/number.h"

#include <iterator>
#include <stdexcept>

namespace rediri {

/// In a short table of (key, value) pairs, the first value with that key, or null.
template <class Table, class Key>
const typename Table::value_type::second_type* findIn(const Table& table, const Key& key)
{
    for (const auto& row : table) {
        if (row.first == key)
            return &row.second;
    }
    return nullptr;
}

/// The same for a key that has to be there. Throws std::out_of_range.
template <class Table, class Key>
const auto& lookUp(const Table& table, const Key& key)
{
    const auto* value = findIn(table, key);
    if (!value)
        throw std::out_of_range{"a required entry is missing"};
    return *value;
}

/// The item at a position that came from outside. Throws std::out_of_range.
template <class Items>
typename Items::value_type itemAt(const Items& items, Integer position)
{
    if (position < 0 || position >= std::ssize(items))
        throw std::out_of_range{"position out of range"};
    return items[static_cast<std::size_t>(position)];
}

} // namespace rediri
