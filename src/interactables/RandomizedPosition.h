#pragma once
// Moves its object to a random spot on the segment between two local
// offsets from the place it woke at, each time the object is enabled (each
// reuse of a pooled chunk). One fraction, from the shared generator
// (HRandom), serves all three axes.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class RandomizedPosition : public Engine::Behaviour {
public:
    RandomizedPosition() = default;
    RandomizedPosition(const RandomizedPosition& other)
        : Engine::Behaviour(other), _minOffset(other._minOffset), _maxOffset(other._maxOffset) {}

    Engine::Vector3 _minOffset{0.0f};
    Engine::Vector3 _maxOffset{0.0f};

    static void Reflect(Engine::TypeBuilder<RandomizedPosition>& t);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Vector3 _originalPosition{0.0f};
};

} // namespace Vellgate::Interactables
