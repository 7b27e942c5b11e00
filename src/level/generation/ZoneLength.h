#pragma once
// The length range of one zone. Designer data, read-only at run time.

#include "core/util/Range.h"
#include "level/generation/LevelZone.h"

#include <utility>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Generation {

class ZoneLength {
public:
    ZoneLength() = default;
    ZoneLength(LevelZone zone, Core::Util::Range length) : _zone(zone), _length(std::move(length)) {}

    LevelZone zone() const { return _zone; }
    const Core::Util::Range& length() const { return _length; }

    static void Reflect(Engine::TypeBuilder<ZoneLength>& t);

private:
    LevelZone _zone = LevelZone::None;
    Core::Util::Range _length{};
};

} // namespace Vellgate::Level::Generation
