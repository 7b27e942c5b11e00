/*
 * Holds update settings whose two addresses start from SettingsDefaults::Current(), read anew for
 * each object that does not set them.
 */
#pragma once
// Store addresses of the app-update checks.

#include "engine/base/DateTime.h"
#include "online/SettingsDefaults.h"

#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct NewUpdateData {
    std::optional<Engine::DateTime> startTime;
    std::optional<std::string> cityName;
    std::string storeUrl = SettingsDefaults::Current().storeUrl;
    // InAppUpdateBridgeIOS builds a default object just to read this value when the settings carry
    // no NewUpdateData.
    std::string inAppUpdateUrlIOS = SettingsDefaults::Current().inAppUpdateUrlIOS;

    static void Reflect(Engine::TypeBuilder<NewUpdateData>& t);
};

} // namespace Vellgate::Online
