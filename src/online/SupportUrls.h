#pragma once
// The pages the settings popup opens for support and privacy.

#include "online/SettingsDefaults.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct SupportUrls {
    std::string supportUrl = SettingsDefaults::Current().supportUrl;
    std::string privacyUrl = SettingsDefaults::Current().privacyUrl;

    static void Reflect(Engine::TypeBuilder<SupportUrls>& t);
};

} // namespace Vellgate::Online
