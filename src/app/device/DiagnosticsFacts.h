#pragma once
// The diagnostics popup's facts on this build: the version the client
// announces with the build number read once from the build-information
// asset (none when it is missing), the install mode "Unknown" without an
// installer (a desktop build is not installed by a store), the store
// flavour, the quality service's flag and render scale, the safe area the
// UI root's helper last applied and the screen's now, the screen, the
// machine's figures and the device clock.

#include "debug/IDiagnosticsFacts.h"
#include "engine/platform/DeviceInfo.h"

#include <functional>
#include <memory>

namespace Engine {
class IClock;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::App::Device {

class QualityService;
class SafeAreaHelper;

class DiagnosticsFacts final : public Debug::IDiagnosticsFacts {
public:
    static constexpr const char* ApplicationIdentifier = "vellgate";
    static constexpr const char* InstallMode = "Unknown";

    struct Parts {
        std::shared_ptr<QualityService> quality;
        // The helper alive now, or null.
        std::function<SafeAreaHelper*()> safeArea;
        std::shared_ptr<Engine::IClock> clock;
        std::string version;
        std::optional<std::string> buildNumber;
        std::string buildFlavor;
        Engine::DeviceInfo device;
        std::string deviceName;
    };

    explicit DiagnosticsFacts(Parts parts) : _parts(std::move(parts)) {}

    std::string applicationVersion() const override { return _parts.version; }
    std::optional<std::string> buildNumber() const override { return _parts.buildNumber; }
    std::string installMode() const override { return InstallMode; }
    std::string installerName() const override { return {}; }
    std::string buildFlavor() const override { return _parts.buildFlavor; }
    std::string applicationIdentifier() const override { return ApplicationIdentifier; }
    std::string runtimeVersion() const override;
    bool highQualityGraphics() const override;
    float renderScale() const override;
    Engine::Rect lastSafeArea() const override;
    Engine::Rect deviceSafeArea() const override;
    bool usesCustomSafeArea() const override;
    std::string safeAreaInsets() const override;
    std::string operatingSystem() const override;
    std::string deviceModel() const override { return _parts.device.deviceModel; }
    std::string deviceName() const override { return _parts.deviceName; }
    std::string screenResolution() const override;
    float screenDpi() const override;
    std::string screenOrientation() const override;
    int systemMemorySize() const override { return _parts.device.systemMemorySize; }
    std::string processor() const override;
    std::string graphicsDevice() const override { return "Null"; }
    std::string graphicsApi() const override { return "Null"; }
    Engine::DateTime localNow() const override;
    Engine::DateTime utcNow() const override;

    // This machine's host name, or "Unknown".
    static std::string ReadDeviceName();

    static void Reflect(Engine::TypeBuilder<DiagnosticsFacts>& t);

private:
    Parts _parts;
};

} // namespace Vellgate::App::Device
