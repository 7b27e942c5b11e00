#pragma once
// A room state's visual effects, a room state presentation: entering its
// state plays the collection, leaving stops it.
//
// VFXCollection: each entry plays its effect for a duration drawn in its
// durationRange; an entry whose delayRange maximum is above 0 starts at a
// time drawn in delayRange on a new tween sequence, the others at once.
// Stop kills the sequence without completing it (pending delayed starts
// are dropped) and stops every effect. Playing again drops the pending
// starts of the previous play first. Missing effects are skipped.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "hideout/IEffectsStatePresentation.h"

#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class Sequence;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {
class VFX;
}

namespace Vellgate::Hideout::Presentation {

struct VFXParameters {
    Rendering::VFX* vfx = nullptr;
    // Min and max seconds.
    Engine::Vector2 durationRange{0.0f, 0.0f};
    Engine::Vector2 delayRange{0.0f, 0.0f};

    static void Reflect(Engine::TypeBuilder<VFXParameters>& t);
};

class VFXCollection {
public:
    std::vector<VFXParameters> vfx;

    void Play();
    void Stop();
    // The sequence of the last play's delayed starts; null when none is pending.
    const std::shared_ptr<Engine::Sequence>& enterSequence() const { return _enterSequence; }
    void MapClone(const Engine::CloneMap& map);

    static void Reflect(Engine::TypeBuilder<VFXCollection>& t);

private:
    std::shared_ptr<Engine::Sequence> _enterSequence;
};

class RoomEffectsStatePresentation final : public Engine::Behaviour, public IEffectsStatePresentation {
public:
    RoomEffectsStateKey* _stateKey = nullptr;
    VFXCollection _vfxCollection;

    RoomEffectsStatePresentation() = default;
    // Designer fields only: a copy has nothing pending.
    RoomEffectsStatePresentation(const RoomEffectsStatePresentation& other);

    const RoomEffectsStateKey* stateKey() const override { return _stateKey; }
    void OnEnteredState() override { _vfxCollection.Play(); }
    void OnLeftState() override { _vfxCollection.Stop(); }
    void Update() override {}

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<RoomEffectsStatePresentation>& t);
};

} // namespace Vellgate::Hideout::Presentation
