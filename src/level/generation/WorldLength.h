#pragma once
// A distance range, in length units or in zones started (lengthType). Designer data, read-only at run time.

#include "core/util/Range.h"
#include "level/generation/WorldLengthType.h"

#include <utility>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Generation {

class WorldLength {
public:
    WorldLength() = default;
    WorldLength(WorldLengthType lengthType, Core::Util::Range length)
        : _lengthType(lengthType), _length(std::move(length)) {}

    WorldLengthType lengthType() const { return _lengthType; }
    const Core::Util::Range& length() const { return _length; }

    static void Reflect(Engine::TypeBuilder<WorldLength>& t);

private:
    WorldLengthType _lengthType = WorldLengthType::Units;
    Core::Util::Range _length{};
};

} // namespace Vellgate::Level::Generation
