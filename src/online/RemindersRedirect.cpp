/*
 * Registers the type by name alone; its ask counter is not reflected.
 */
#include "online/RemindersRedirect.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

void RemindersRedirect::Reflect(Engine::TypeBuilder<RemindersRedirect>& t) { t.Name("RemindersRedirect"); }

} // namespace Vellgate::Online
