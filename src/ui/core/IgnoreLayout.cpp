/*
 * Registers the marker with no fields of its own, since its presence alone carries the meaning.
 */
#include "ui/core/IgnoreLayout.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core {

void IgnoreLayout::Reflect(Engine::TypeBuilder<IgnoreLayout>& t) { t.Name("IgnoreLayout").Base<Engine::Behaviour>(); }

} // namespace Vellgate::UI::Core
