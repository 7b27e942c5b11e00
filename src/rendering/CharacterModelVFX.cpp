#include "rendering/CharacterModelVFX.h"

namespace Vellgate::Rendering {

Engine::Transform* CharacterModelVFX::magnetTransform() const {
    return _magnetTransform ? _magnetTransform : transform();
}

} // namespace Vellgate::Rendering
