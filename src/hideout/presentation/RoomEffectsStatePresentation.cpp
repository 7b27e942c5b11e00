/*
 * Starts and stops a list of effects together with a room state. Entries without a delay play
 * directly; delayed ones become callbacks on one tween sequence, which the collection keeps so
 * that a single Kill drops all pending starts. Copies and clones take over the authored entries
 * but not the sequence, and a clone's effects are remapped to its own.
 */
#include "hideout/presentation/RoomEffectsStatePresentation.h"

#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "hideout/RoomEffectsStateKey.h"
#include "rendering/VFX.h"

namespace Vellgate::Hideout::Presentation {

namespace {
// The vector serves as a range: x is the minimum and y the maximum.
float Drawn(Engine::Vector2 range) { return Engine::Random::shared().Range(range.x, range.y); }
} // namespace

void VFXParameters::Reflect(Engine::TypeBuilder<VFXParameters>& t) {
    t.Name("VFXParameters")
        .Field("vfx", &VFXParameters::vfx)
        .Field("durationRange", &VFXParameters::durationRange)
        .Field("delayRange", &VFXParameters::delayRange);
}

void VFXCollection::Play() {
    // Starts still waiting from the previous play would otherwise fire in the middle of this one.
    // Effects already playing are not stopped here.
    if (_enterSequence) _enterSequence->Kill(false);
    _enterSequence = nullptr;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    for (const VFXParameters& entry : vfx) {
        if (!entry.vfx) continue;
        // Only the maximum decides: a delayRange of (0, 2) goes on the sequence even if the draw
        // comes out near 0, while (0, 0) plays at once. Without an active tween manager every
        // entry plays at once.
        if (entry.delayRange.y > 0.0f && tweens) {
            if (!_enterSequence) _enterSequence = tweens->CreateSequence();
            // The callback runs later, when the effect may be gone, so it holds a handle and
            // checks it. The range is copied because the entry is only a reference into the
            // vector; the duration itself is drawn when the effect starts.
            const Engine::Handle<Rendering::VFX> effect(entry.vfx);
            const Engine::Vector2 duration = entry.durationRange;
            _enterSequence->InsertCallback(Drawn(entry.delayRange), [effect, duration] {
                if (Rendering::VFX* live = effect.get()) live->Play(Drawn(duration));
            });
        } else {
            entry.vfx->Play(Drawn(entry.durationRange));
        }
    }
}

// The sequence goes first, so that no delayed start can follow the stops below.
void VFXCollection::Stop() {
    if (_enterSequence) _enterSequence->Kill(false);
    _enterSequence = nullptr;
    for (const VFXParameters& entry : vfx)
        if (entry.vfx) entry.vfx->Stop();
}

void VFXCollection::MapClone(const Engine::CloneMap& map) {
    for (VFXParameters& entry : vfx)
        entry.vfx = map.Map(entry.vfx);
    // Let go without Kill, since a sequence reached through a copy would be the source's and its
    // starts must still run.
    _enterSequence = nullptr;
}

void VFXCollection::Reflect(Engine::TypeBuilder<VFXCollection>& t) {
    t.Name("VFXCollection").Field("vfx", &VFXCollection::vfx);
}

// Written out because the default copy would share the source's sequence pointer, and stopping the
// copy would then kill the source's pending starts.
RoomEffectsStatePresentation::RoomEffectsStatePresentation(const RoomEffectsStatePresentation& other)
    : Engine::Behaviour(other), _stateKey(other._stateKey) {
    _vfxCollection.vfx = other._vfxCollection.vfx;
}

void RoomEffectsStatePresentation::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _vfxCollection.MapClone(map);
}

void RoomEffectsStatePresentation::Reflect(Engine::TypeBuilder<RoomEffectsStatePresentation>& t) {
    t.Name("RoomEffectsStatePresentation")
        .Base<Engine::Behaviour>()
        .Field("_stateKey", &RoomEffectsStatePresentation::_stateKey)
        .Field("_vfxCollection", &RoomEffectsStatePresentation::_vfxCollection);
}

} // namespace Vellgate::Hideout::Presentation
