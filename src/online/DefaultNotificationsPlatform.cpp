/*
 * Registers the reflection name and interface of a notification platform whose behaviour is inline
 * in its header.
 */
#include "online/DefaultNotificationsPlatform.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

void DefaultNotificationsPlatform::Reflect(Engine::TypeBuilder<DefaultNotificationsPlatform>& t) {
    t.Name("DefaultNotificationsPlatform").Implements<IGameNotificationsPlatform>();
}

} // namespace Vellgate::Online
