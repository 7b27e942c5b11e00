#pragma once
// The main camera's widened culling frustum (so the curved world's bend
// does not cull what is still visible). Least form: enabled and disabled
// with the main camera; the rendering issue adds the culling matrix.

#include "engine/scene/Behaviour.h"

namespace Vellgate::Rendering {

class CustomizeFrustumCulling : public Engine::Behaviour {};

} // namespace Vellgate::Rendering
