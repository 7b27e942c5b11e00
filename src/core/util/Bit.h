#pragma once
// Questions about flag sets held in 32-bit integers (worlds, zones, powerup
// types): whether bits are set, how many, which ones, and one at random.
// The game's flag enumerations use bits 0 to 30; a value with the sign bit
// set is treated as its unsigned bit pattern (bit 31 counts as a set bit).
//
// GetSetBit with a negative index throws ArgumentOutOfRangeError("index",
// "Index was outside the bounds of the array."). Nothing else throws.

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace Engine {
class Random;
}

namespace Vellgate::Core::Util {

class Bit {
public:
    // The single-bit values of a flag set, lowest first. Each iteration
    // starts afresh from the value; nothing is allocated.
    class SetBits {
    public:
        class Iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = int;
            using difference_type = std::ptrdiff_t;

            Iterator() = default;
            explicit Iterator(std::uint32_t rest) : _rest(rest) {}
            int operator*() const { return static_cast<int>(_rest & (~_rest + 1u)); }
            Iterator& operator++() {
                _rest &= _rest - 1u;
                return *this;
            }
            Iterator operator++(int) {
                Iterator old = *this;
                ++*this;
                return old;
            }
            bool operator==(const Iterator&) const = default;

        private:
            std::uint32_t _rest = 0;
        };

        explicit SetBits(int value) : _value(static_cast<std::uint32_t>(value)) {}
        Iterator begin() const { return Iterator(_value); }
        Iterator end() const { return Iterator(0); }

    private:
        std::uint32_t _value;
    };

    static bool All(int value, int bits) { return (value & bits) == bits; }
    static bool Any(int value, int bits) { return (value & bits) != 0; }
    static bool None(int value, int bits) { return (value & bits) == 0; }

    static int CountSetBits(int value);
    static SetBits GetIndividualSetBits(int value) { return SetBits(value); }
    // The index-th set bit counting from 0 at the lowest; 0 when there are
    // not that many.
    static int GetSetBit(int value, int index);
    // 0 for 0 (nothing drawn); otherwise a uniformly chosen set bit.
    static int GetRandomSetBit(Engine::Random& random, int value);
    // As above, drawing from the shared generator (HRandom).
    static int GetRandomSetBit(int value);
};

} // namespace Vellgate::Core::Util
