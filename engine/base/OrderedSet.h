#pragma once
// A set that iterates in insertion order (see OrderedMap). Elements are
// read-only once inserted.

#include <cstddef>
#include <iterator>
#include <list>
#include <map>
#include <utility>

namespace Engine {

template <class T, class Compare = std::less<T>>
class OrderedSet {
public:
    using value_type = T;
    using const_iterator = typename std::list<T>::const_iterator;
    using iterator = const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> values) {
        for (const auto& v : values) insert(v);
    }
    OrderedSet(const OrderedSet& other) { *this = other; }
    OrderedSet(OrderedSet&&) noexcept = default;
    OrderedSet& operator=(const OrderedSet& other) {
        if (this == &other) return *this;
        clear();
        for (const auto& v : other._entries) insert(v);
        return *this;
    }
    OrderedSet& operator=(OrderedSet&&) noexcept = default;

    const_iterator begin() const noexcept { return _entries.begin(); }
    const_iterator end() const noexcept { return _entries.end(); }
    std::size_t size() const noexcept { return _entries.size(); }
    bool empty() const noexcept { return _entries.empty(); }
    void clear() noexcept {
        _index.clear();
        _entries.clear();
    }
    bool contains(const T& value) const { return _index.count(value) != 0; }
    const_iterator find(const T& value) const {
        auto it = _index.find(value);
        return it == _index.end() ? _entries.end() : const_iterator(it->second);
    }

    std::pair<const_iterator, bool> insert(const T& value) {
        auto it = _index.find(value);
        if (it != _index.end()) return {it->second, false};
        _entries.push_back(value);
        auto last = std::prev(_entries.end());
        _index.emplace(value, last);
        return {last, true};
    }
    std::size_t erase(const T& value) {
        auto it = _index.find(value);
        if (it == _index.end()) return 0;
        _entries.erase(it->second);
        _index.erase(it);
        return 1;
    }

    friend bool operator==(const OrderedSet& a, const OrderedSet& b) {
        if (a.size() != b.size()) return false;
        auto i = a.begin();
        for (auto j = b.begin(); j != b.end(); ++i, ++j)
            if (!(*i == *j)) return false;
        return true;
    }

private:
    std::list<T> _entries;
    std::map<T, typename std::list<T>::iterator, Compare> _index;
};

} // namespace Engine
