#pragma once
// A room state presentation for a room's landmark: entering its state
// starts the rotation prop's loop when one is set, otherwise sets the
// landmark animator's bool "Active" true; leaving stops the loop (which
// turns the prop back to zero) and sets "Active" false, for whichever is
// set.

#include "engine/scene/Behaviour.h"
#include "hideout/IEffectsStatePresentation.h"

namespace Engine {
class Animator;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Hideout {

class RandomRotationController;

class HideoutRoomActivePresentation final : public Engine::Behaviour, public IEffectsStatePresentation {
public:
    static constexpr const char* ActiveParameter = "Active";

    RoomEffectsStateKey* _stateKey = nullptr;
    RandomRotationController* _rotationController = nullptr;
    Engine::Animator* _landmarkAnimator = nullptr;

    const RoomEffectsStateKey* stateKey() const override { return _stateKey; }
    void OnEnteredState() override;
    void OnLeftState() override;
    void Update() override {}

    void OnCloned(const Engine::CloneMap& map) override;

    static void Reflect(Engine::TypeBuilder<HideoutRoomActivePresentation>& t);
};

} // namespace Vellgate::Hideout
