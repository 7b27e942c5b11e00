/*
 * Registers the abstract formatter under its name alone; it has no fields.
 */
#include "ui/core/TimeFormatter.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core {

void TimeFormatter::Reflect(Engine::TypeBuilder<TimeFormatter>& t) { t.Name("TimeFormatter"); }

} // namespace Vellgate::UI::Core
