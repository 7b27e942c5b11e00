#include "core/util/Bit.h"

#include "core/util/HRandom.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"

#include <bit>

namespace Vellgate::Core::Util {

int Bit::CountSetBits(int value) { return std::popcount(static_cast<std::uint32_t>(value)); }

int Bit::GetSetBit(int value, int index) {
    if (index < 0) {
        throw Engine::ArgumentOutOfRangeError("index", "Index was outside the bounds of the array.");
    }
    int seen = 0;
    for (const int bit : GetIndividualSetBits(value)) {
        if (seen == index) {
            return bit;
        }
        ++seen;
    }
    return 0;
}

int Bit::GetRandomSetBit(Engine::Random& random, int value) {
    if (value == 0) {
        return 0;
    }
    return GetSetBit(value, random.Range(0, CountSetBits(value)));
}

int Bit::GetRandomSetBit(int value) {
    if (value == 0) {
        return 0;
    }
    return GetSetBit(value, HRandom::Range(0, CountSetBits(value)));
}

} // namespace Vellgate::Core::Util
