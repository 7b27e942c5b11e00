/*
 * Wraps OrderedIndex with the element serving as both key and entry, so membership goes through
 * the index while iteration follows the list. Both iterator types are const because changing an
 * element in place would leave it out of step with its key in the index.
 */
#pragma once
// A set that iterates in insertion order (see OrderedMap). Elements are
// read-only once inserted.

#include "engine/base/OrderedIndex.h"

#include <cstddef>
#include <initializer_list>
#include <utility>

namespace Engine {

template <class T, class Compare = std::less<T>>
class OrderedSet {
    using Core = Detail::OrderedIndex<T, T, Compare>;

public:
    using value_type = T;
    using const_iterator = typename Core::const_iterator;
    using iterator = const_iterator;

    OrderedSet() = default;
    // Repeated values collapse onto the first occurrence: {3, 1, 3} iterates as 3, 1.
    OrderedSet(std::initializer_list<T> values) {
        for (const auto& v : values)
            insert(v);
    }

    const_iterator begin() const noexcept { return _core.begin(); }
    const_iterator end() const noexcept { return _core.end(); }
    std::size_t size() const noexcept { return _core.size(); }
    bool empty() const noexcept { return _core.empty(); }
    void clear() noexcept { _core.clear(); }
    bool contains(const T& value) const { return _core.contains(value); }
    const_iterator find(const T& value) const { return std::as_const(_core).find(value); }

    // The first argument is the key looked up, the second builds the entry. For a value already
    // present, the result is its existing position and false.
    std::pair<const_iterator, bool> insert(const T& value) { return _core.TryAppend(value, value); }
    std::size_t erase(const T& value) { return _core.erase(value); }

    // Order counts: {1, 2} and {2, 1} are unequal.
    friend bool operator==(const OrderedSet& a, const OrderedSet& b) { return a._core == b._core; }

private:
    Core _core;
};

} // namespace Engine
