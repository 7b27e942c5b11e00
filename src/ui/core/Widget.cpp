/*
 * Describes Widget to the reflection system, with no fields of its own.
 */
#include "ui/core/Widget.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core {

void Widget::Reflect(Engine::TypeBuilder<Widget>& t) { t.Name("Widget").Base<Engine::Behaviour>(); }

} // namespace Vellgate::UI::Core
