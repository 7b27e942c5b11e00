#pragma once
// How long the track must run before a transition of that type may be placed. Designer data, read-only at run time.

#include "level/generation/LevelChunkTransitionType.h"
#include "level/generation/WorldLength.h"

#include <utility>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Generation {

class DistanceBeforeTransition {
public:
    DistanceBeforeTransition() = default;
    DistanceBeforeTransition(LevelChunkTransitionType transitionType, WorldLength length)
        : _transitionType(transitionType), _length(std::move(length)) {}

    LevelChunkTransitionType transitionType() const { return _transitionType; }
    const WorldLength& length() const { return _length; }

    static void Reflect(Engine::TypeBuilder<DistanceBeforeTransition>& t);

private:
    LevelChunkTransitionType _transitionType = LevelChunkTransitionType::None;
    WorldLength _length{};
};

} // namespace Vellgate::Level::Generation
