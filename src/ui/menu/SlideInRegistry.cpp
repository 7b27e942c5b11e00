#include "ui/menu/SlideInRegistry.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Menu {

void SlideInRegistry::Reflect(Engine::TypeBuilder<SlideInRegistry>& t) { t.Name("SlideInRegistry"); }

} // namespace Vellgate::UI::Menu
