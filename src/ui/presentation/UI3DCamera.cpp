#include "ui/presentation/UI3DCamera.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Presentation {

void UI3DCamera::Reflect(Engine::TypeBuilder<UI3DCamera>& t) { t.Name("UI3DCamera").Base<Engine::Behaviour>(); }

} // namespace Vellgate::UI::Presentation
