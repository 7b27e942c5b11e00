#pragma once
// The iOS build's notification platform: exactly the default one, so that
// build schedules nothing.

#include "online/DefaultNotificationsPlatform.h"

namespace Vellgate::Online {

class IosNotificationsPlatform final : public DefaultNotificationsPlatform {
public:
    IosNotificationsPlatform() = default;

    static void Reflect(Engine::TypeBuilder<IosNotificationsPlatform>& t);
};

} // namespace Vellgate::Online
