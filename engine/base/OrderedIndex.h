#pragma once
// The core of OrderedMap and OrderedSet: entries in a list (insertion order,
// stable iterators) and a key index into it. Erasing keeps the order of the
// rest; a key is stored once. Copying rebuilds the index over the copy.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <list>
#include <map>
#include <type_traits>
#include <utility>

namespace Engine::Detail {

template <class K, class Entry, class Compare>
class OrderedIndex {
public:
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    OrderedIndex() = default;
    OrderedIndex(const OrderedIndex& other) { *this = other; }
    OrderedIndex(OrderedIndex&&) noexcept = default;
    OrderedIndex& operator=(const OrderedIndex& other) {
        if (this == &other) return *this;
        clear();
        for (auto it = other._entries.begin(); it != other._entries.end(); ++it) {
            _entries.push_back(*it);
            _index.emplace(other.KeyOf(it), std::prev(_entries.end()));
        }
        return *this;
    }
    OrderedIndex& operator=(OrderedIndex&&) noexcept = default;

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

    // The entry for key, appended (built from args) when there is none.
    template <class... Args>
    std::pair<iterator, bool> TryAppend(const K& key, Args&&... args) {
        auto it = _index.find(key);
        if (it != _index.end()) return {it->second, false};
        _entries.emplace_back(std::forward<Args>(args)...);
        auto last = std::prev(_entries.end());
        _index.emplace(key, last);
        return {last, true};
    }

    std::size_t erase(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return 0;
        _entries.erase(it->second);
        _index.erase(it);
        return 1;
    }

    friend bool operator==(const OrderedIndex& a, const OrderedIndex& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    // A set's entry is its key; a map's entry is a (key, value) pair.
    const K& KeyOf(const_iterator it) const {
        if constexpr (std::is_same_v<Entry, K>) return *it;
        else return it->first;
    }

    std::list<Entry> _entries;
    std::map<K, iterator, Compare> _index;
};

} // namespace Engine::Detail
