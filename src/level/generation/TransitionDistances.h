#pragma once
// Per transition type, the world units laid on a branch since a chunk of
// that type: a map from LevelChunkTransitionType to float that keeps its
// entries in the order they were added, held inside the node (there are
// only five types), so copying a parent's distances into a child costs no
// allocation.
//
// Fails: at() of a type without an entry throws std::out_of_range.

#include "level/generation/LevelChunkTransitionType.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace Vellgate::Level::Generation {

class TransitionDistances {
public:
    using value_type = std::pair<LevelChunkTransitionType, float>;
    using iterator = value_type*;
    using const_iterator = const value_type*;
    static constexpr std::size_t Capacity = 5;

    TransitionDistances() = default;
    TransitionDistances(std::initializer_list<value_type> values) {
        for (const value_type& v : values)
            (*this)[v.first] = v.second;
    }

    iterator begin() noexcept { return _entries.data(); }
    iterator end() noexcept { return _entries.data() + _count; }
    const_iterator begin() const noexcept { return _entries.data(); }
    const_iterator end() const noexcept { return _entries.data() + _count; }
    std::size_t size() const noexcept { return _count; }
    bool empty() const noexcept { return _count == 0; }
    void clear() noexcept { _count = 0; }

    iterator find(LevelChunkTransitionType type) noexcept {
        for (iterator it = begin(); it != end(); ++it)
            if (it->first == type) return it;
        return end();
    }
    const_iterator find(LevelChunkTransitionType type) const noexcept {
        return const_cast<TransitionDistances*>(this)->find(type);
    }
    bool contains(LevelChunkTransitionType type) const noexcept { return find(type) != end(); }

    // The entry of type, appended at 0 when there is none.
    float& operator[](LevelChunkTransitionType type) {
        if (iterator it = find(type); it != end()) return it->second;
        if (_count == Capacity) throw std::length_error("TransitionDistances: no room for another type");
        _entries[_count] = {type, 0.0f};
        return _entries[_count++].second;
    }
    float& at(LevelChunkTransitionType type) {
        iterator it = find(type);
        if (it == end()) throw std::out_of_range("TransitionDistances::at");
        return it->second;
    }
    float at(LevelChunkTransitionType type) const { return const_cast<TransitionDistances*>(this)->at(type); }

    friend bool operator==(const TransitionDistances& a, const TransitionDistances& b) {
        if (a._count != b._count) return false;
        for (std::size_t i = 0; i < a._count; ++i)
            if (a._entries[i] != b._entries[i]) return false;
        return true;
    }

private:
    std::array<value_type, Capacity> _entries{};
    std::size_t _count = 0;
};

} // namespace Vellgate::Level::Generation
