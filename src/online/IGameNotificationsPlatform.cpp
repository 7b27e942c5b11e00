/*
 * Checks a notification in a fixed order and throws at the first failure, so one lacking both
 * title and body reports only the title.
 */
#include "online/IGameNotificationsPlatform.h"

#include "engine/base/Errors.h"

namespace Vellgate::Online {

void IGameNotificationsPlatform::CheckNotification(const GameNotification* n) {
    if (!n) throw Engine::ArgumentNullError("gameNotification");
    if (!n->title) throw Engine::ArgumentError("Invalid title", "gameNotification");
    if (!n->body) throw Engine::ArgumentError("Invalid body", "gameNotification");
    if (!n->deliveryTime) throw Engine::ArgumentError("Invalid deliveryTime", "gameNotification");
}

} // namespace Vellgate::Online
