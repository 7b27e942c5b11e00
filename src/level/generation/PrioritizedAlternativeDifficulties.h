#pragma once
// The difficulties to try when a difficulty has no chunks, produced while
// iterated: every easier one from the nearest down, then every harder one
// from the nearest up. A difficulty not in the list gives the whole list in
// order.

#include "level/generation/LevelChunkDifficulty.h"

#include <iterator>
#include <span>

namespace Vellgate::Level::Generation {

class PrioritizedAlternativeDifficulties {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = LevelChunkDifficulty;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const PrioritizedAlternativeDifficulties* owner, int step) : _owner(owner), _step(step) {}
        LevelChunkDifficulty operator*() const { return _owner->At(_step); }
        Iterator& operator++() {
            ++_step;
            return *this;
        }
        Iterator operator++(int) {
            Iterator copy = *this;
            ++_step;
            return copy;
        }
        bool operator==(const Iterator& other) const { return _step == other._step; }

    private:
        const PrioritizedAlternativeDifficulties* _owner = nullptr;
        int _step = 0;
    };

    PrioritizedAlternativeDifficulties(std::span<const LevelChunkDifficulty> difficulties, int originalIndex)
        : _difficulties(difficulties), _originalIndex(originalIndex) {}

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, count()); }
    int count() const {
        const int size = static_cast<int>(_difficulties.size());
        return _originalIndex < 0 ? size : size - 1;
    }

private:
    LevelChunkDifficulty At(int step) const {
        if (_originalIndex < 0) return _difficulties[static_cast<std::size_t>(step)];
        const int index = step < _originalIndex ? _originalIndex - 1 - step : step + 1;
        return _difficulties[static_cast<std::size_t>(index)];
    }

    std::span<const LevelChunkDifficulty> _difficulties;
    int _originalIndex;
};

} // namespace Vellgate::Level::Generation
