#pragma once
// A map that iterates in insertion order, for the maps whose order the game
// keeps (stored dictionaries round-trip in the order they were written).
// Lookups are O(log n) through a key index; erasing keeps the order of the
// rest. Re-assigning an existing key keeps its place.

#include "engine/base/OrderedIndex.h"

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace Engine {

template <class K, class V, class Compare = std::less<K>>
class OrderedMap {
    using Core = Detail::OrderedIndex<K, std::pair<const K, V>, Compare>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename Core::iterator;
    using const_iterator = typename Core::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> values) {
        for (const auto& v : values)
            insert_or_assign(v.first, v.second);
    }

    iterator begin() noexcept { return _core.begin(); }
    iterator end() noexcept { return _core.end(); }
    const_iterator begin() const noexcept { return _core.begin(); }
    const_iterator end() const noexcept { return _core.end(); }
    std::size_t size() const noexcept { return _core.size(); }
    bool empty() const noexcept { return _core.empty(); }
    void clear() noexcept { _core.clear(); }

    iterator find(const K& key) { return _core.find(key); }
    const_iterator find(const K& key) const { return _core.find(key); }
    bool contains(const K& key) const { return _core.contains(key); }
    V& at(const K& key) {
        auto it = _core.find(key);
        if (it == _core.end()) throw std::out_of_range("OrderedMap::at");
        return it->second;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        return _core.TryAppend(key, std::piecewise_construct, std::forward_as_tuple(key),
                               std::forward_as_tuple(std::forward<Args>(args)...));
    }
    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto [it, inserted] = try_emplace(key, std::forward<M>(value));
        if (!inserted) it->second = std::forward<M>(value);
        return {it, inserted};
    }
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    std::size_t erase(const K& key) { return _core.erase(key); }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a._core == b._core; }

private:
    Core _core;
};

} // namespace Engine
