#pragma once
// The ghost trail behind the runner's model. Least form: switched on and
// off by enabling the component; the window build draws it from the
// skinned meshes.

#include "engine/scene/Behaviour.h"

namespace Vellgate::Rendering {

class CharacterTrail : public Engine::Behaviour {};

} // namespace Vellgate::Rendering
