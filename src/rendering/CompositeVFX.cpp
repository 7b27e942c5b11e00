/*
 * Passes play and stop on to a list of effects and ends itself through their stopped events. Awake
 * settles the list and subscribes to it. In a clone, OnCloned first swaps the copied pointers for
 * the clone's own effects.
 */
#include "rendering/CompositeVFX.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Rendering {

void CompositeVFX::OnCloned(const Engine::CloneMap& map) {
    for (VFX*& effect : _effects)
        effect = map.Map(effect);
}

void CompositeVFX::Awake() {
    if (!_manuallyLinkEffects) {
        // The copy constructor carries the source's entries over, so gathering starts from an
        // empty list.
        _effects.clear();
        Engine::Transform* own = transform();
        for (int i = 0; i < own->childCount(); ++i)
            own->GetChild(i)->sceneObject()->GetComponents(_effects);
    }
    // The list must be final here: an effect added to _effects later is played but its stop is not
    // heard.
    _childSubscriptions.clear();
    for (VFX* effect : _effects)
        if (effect) _childSubscriptions.push_back(effect->stopped().Subscribe([this] { OnChildStopped(); }));
}

bool CompositeVFX::isEffectActive() const {
    for (VFX* effect : _effects)
        if (effect && effect->alive() && effect->isPlaying()) return true;
    return false;
}

void CompositeVFX::OnChildStopped() {
    // With two children playing, the first stop returns here and the second reaches StopEnded.
    if (isStopped() || isEffectActive()) return;
    // No child plays any more, so the composite no longer counts as running.
    StopEnded();
}

void CompositeVFX::OnPlay() {
    for (VFX* effect : _effects)
        if (effect && effect->alive()) effect->Play(0.0f);
}

void CompositeVFX::OnStop() {
    for (VFX* effect : _effects)
        if (effect && effect->alive()) effect->Stop();
}

void CompositeVFX::Reflect(Engine::TypeBuilder<CompositeVFX>& t) {
    t.Name("CompositeVFX")
        .Base<VFX>()
        .Field("_manuallyLinkEffects", &CompositeVFX::_manuallyLinkEffects)
        .Field("_effects", &CompositeVFX::_effects);
}

} // namespace Vellgate::Rendering
