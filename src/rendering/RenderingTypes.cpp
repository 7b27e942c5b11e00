#include "rendering/RenderingTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "rendering/AuxCameras.h"

namespace Vellgate::Rendering {

// Nothing of rendering is built by the container or stored yet.
void RegisterRenderingTypes(Engine::TypeRegistry&) {}

void RegisterRenderingComponents(Engine::ComponentFactory& components) {
    components.Register<AuxCameras>();
}

} // namespace Vellgate::Rendering
