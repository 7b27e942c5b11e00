#include "ui/presentation/RenderTextureCamera.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Presentation {

void RenderTextureCamera::Reflect(Engine::TypeBuilder<RenderTextureCamera>& t) {
    t.Name("RenderTextureCamera").Base<Engine::Behaviour>();
}

} // namespace Vellgate::UI::Presentation
