/*
 * Fills the sound slot through the moving-obstacle context and turns distance into volume.
 */
#include "interactables/ObstacleSound.h"

#include "engine/base/MathUtil.h"
#include "interactables/IMovingObstacleContext.h"
#include "interactables/MovingObstacleServices.h"

namespace Vellgate::Interactables {

void ObstacleSound::Create(const std::string& audioDefinition, Engine::Transform* follow) {
    if (_sound || audioDefinition.empty()) return;
    // Without a context the slot stays empty, so a later call can try again.
    if (IMovingObstacleContext* context = MovingObstacleServices::context())
        _sound = context->CreateSound(audioDefinition, follow);
}

// A linear fade: 12.5 gives 0.75, and 50 or more gives 0.
float ObstacleSound::VolumeAt(float distance) { return 1.0f - Engine::Clamp01(distance / MinAudioDistance); }

} // namespace Vellgate::Interactables
