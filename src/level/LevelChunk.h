#pragma once
// One piece of track in the scene. Least form: the run state and the camera
// only reach its transform; the level-generation issue gives it its
// geometry and life cycle.

#include "engine/scene/Behaviour.h"

namespace Vellgate::Level {

class LevelChunk : public Engine::Behaviour {};

} // namespace Vellgate::Level
