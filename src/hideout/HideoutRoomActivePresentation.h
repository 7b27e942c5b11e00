#pragma once
// A room state presentation for a room's landmark: entering its state sets
// the landmark animator's bool "Active" true, leaving sets it false.
//
// Least form: the animator only; the random rotation prop joins later.

#include "engine/scene/Behaviour.h"
#include "hideout/IEffectsStatePresentation.h"

namespace Engine {
class Animator;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Hideout {

class HideoutRoomActivePresentation final : public Engine::Behaviour, public IEffectsStatePresentation {
public:
    static constexpr const char* ActiveParameter = "Active";

    RoomEffectsStateKey* _stateKey = nullptr;
    Engine::Animator* _landmarkAnimator = nullptr;

    const RoomEffectsStateKey* stateKey() const override { return _stateKey; }
    void OnEnteredState() override;
    void OnLeftState() override;
    void Update() override {}

    void OnCloned(const Engine::CloneMap& map) override;

    static void Reflect(Engine::TypeBuilder<HideoutRoomActivePresentation>& t);
};

} // namespace Vellgate::Hideout
