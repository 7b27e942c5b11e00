/*
 * Describes the iOS platform to the type builder as derived from DefaultNotificationsPlatform,
 * adding no behaviour of its own.
 */
#include "online/IosNotificationsPlatform.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

void IosNotificationsPlatform::Reflect(Engine::TypeBuilder<IosNotificationsPlatform>& t) {
    t.Name("IosNotificationsPlatform").Base<DefaultNotificationsPlatform>().Implements<IGameNotificationsPlatform>();
}

} // namespace Vellgate::Online
