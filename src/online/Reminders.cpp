/*
 * Describes Reminders to the type registry, with Init callable by name.
 */
#include "online/Reminders.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

void Reminders::Reflect(Engine::TypeBuilder<Reminders>& t) { t.Name("Reminders").Method("Init", &Reminders::Init); }

} // namespace Vellgate::Online
