#pragma once
// The game's client information, fixed when made: the device figures of
// Engine::DeviceInfo, the locale of the device's locale provider (an
// invalid one is logged and replaced by "en-US"), the application version
// text (one that does not parse is logged and sent as "0.0"), and the
// local zone's current offset. Its values always pass HalvexWebClient's
// id and locale checks.

#include "online/IHalvexClientInfo.h"

#include <memory>

namespace Engine {
struct DeviceInfo;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Core::App {
class IDeviceLocaleProvider;
}

namespace Vellgate::Online {

class CorvaneClientInfo : public IHalvexClientInfo {
public:
    static constexpr const char* AppID = "corvane";
    static constexpr const char* FallbackLocale = "en-US";

    CorvaneClientInfo(Core::App::IDeviceLocaleProvider& localeProvider, const Engine::DeviceInfo& device,
                      const std::string& applicationVersion);

    std::string appId() const override { return AppID; }
    Version appVersion() const override { return _appVersion; }
    std::optional<std::string> platformId() const override { return _platformId; }
    std::optional<std::string> deviceModel() const override { return _deviceModel; }
    std::optional<std::string> osId() const override { return _osId; }
    Version osVersion() const override { return _osVersion; }
    std::string deviceLocale() const override { return _deviceLocale; }
    Engine::TimeSpan deviceUtcOffset() const override { return _deviceUtcOffset; }

    static void Reflect(Engine::TypeBuilder<CorvaneClientInfo>& t);

private:
    Version _appVersion;
    std::optional<std::string> _platformId;
    std::optional<std::string> _deviceModel;
    std::optional<std::string> _osId;
    Version _osVersion;
    std::string _deviceLocale;
    Engine::TimeSpan _deviceUtcOffset;
};

} // namespace Vellgate::Online
