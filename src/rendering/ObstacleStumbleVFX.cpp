/*
 * Forwards a stumble to a pooled effect spawner and counts the requests.
 */
#include "rendering/ObstacleStumbleVFX.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "rendering/PooledVFXSpawner.h"

namespace Vellgate::Rendering {

// The copied pointer still names the spawner of the object cloned from until it is mapped.
void ObstacleStumbleVFX::OnCloned(const Engine::CloneMap& map) { _stumbleVFXSpawner = map.Map(_stumbleVFXSpawner); }

void ObstacleStumbleVFX::Play() {
    // Counted before the spawner check, so plays() also includes calls that had no spawner to
    // play.
    ++_plays;
    if (_stumbleVFXSpawner) _stumbleVFXSpawner->Play();
}

void ObstacleStumbleVFX::Reflect(Engine::TypeBuilder<ObstacleStumbleVFX>& t) {
    t.Name("ObstacleStumbleVFX")
        .Base<Engine::Behaviour>()
        .Field("_stumbleVFXSpawner", &ObstacleStumbleVFX::_stumbleVFXSpawner);
}

} // namespace Vellgate::Rendering
