#pragma once
// A map that iterates in insertion order, for the maps whose order the game
// keeps (stored dictionaries round-trip in the order they were written).
// Lookups are O(log n) through a key index; erasing keeps the order of the
// rest. Re-assigning an existing key keeps its place.

#include <cstddef>
#include <iterator>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

namespace Engine {

template <class K, class V, class Compare = std::less<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> values) {
        for (const auto& v : values) insert_or_assign(v.first, v.second);
    }
    OrderedMap(const OrderedMap& other) { *this = other; }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) {
        if (this == &other) return *this;
        clear();
        for (const auto& v : other._entries) insert_or_assign(v.first, v.second);
        return *this;
    }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() noexcept { return _entries.begin(); }
    iterator end() noexcept { return _entries.end(); }
    const_iterator begin() const noexcept { return _entries.begin(); }
    const_iterator end() const noexcept { return _entries.end(); }
    std::size_t size() const noexcept { return _entries.size(); }
    bool empty() const noexcept { return _entries.empty(); }
    void clear() noexcept {
        _index.clear();
        _entries.clear();
    }

    iterator find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? _entries.end() : it->second;
    }
    const_iterator find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? _entries.end() : const_iterator(it->second);
    }
    bool contains(const K& key) const { return _index.count(key) != 0; }
    V& at(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) throw std::out_of_range("OrderedMap::at");
        return it->second->second;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        auto it = _index.find(key);
        if (it != _index.end()) return {it->second, false};
        _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        auto last = std::prev(_entries.end());
        _index.emplace(key, last);
        return {last, true};
    }
    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto [it, inserted] = try_emplace(key, std::forward<M>(value));
        if (!inserted) it->second = std::forward<M>(value);
        return {it, inserted};
    }
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    std::size_t erase(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return 0;
        _entries.erase(it->second);
        _index.erase(it);
        return 1;
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
        if (a.size() != b.size()) return false;
        auto i = a.begin();
        for (auto j = b.begin(); j != b.end(); ++i, ++j)
            if (!(i->first == j->first) || !(i->second == j->second)) return false;
        return true;
    }

private:
    std::list<value_type> _entries;
    std::map<K, iterator, Compare> _index;
};

} // namespace Engine
