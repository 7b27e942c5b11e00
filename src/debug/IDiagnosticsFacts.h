#pragma once
// What the diagnostics popup asks of the application and the platform
// beyond the services it finds itself: the build (version, build number,
// install mode and installer, flavour, identifier, runtime version), the
// quality service's figures, the safe area, the screen, the device and the
// device clock. Every answer is read afresh at each call. Answered by the
// application.

#include "engine/base/DateTime.h"
#include "engine/base/Rect.h"

#include <optional>
#include <string>

namespace Vellgate::Debug {

class IDiagnosticsFacts {
public:
    virtual ~IDiagnosticsFacts() = default;

    virtual std::string applicationVersion() const = 0;
    // From the build-information asset, read once; none when it is missing.
    virtual std::optional<std::string> buildNumber() const = 0;
    virtual std::string installMode() const = 0;
    // Empty when the platform names none.
    virtual std::string installerName() const = 0;
    virtual std::string buildFlavor() const = 0;
    virtual std::string applicationIdentifier() const = 0;
    virtual std::string runtimeVersion() const = 0;

    virtual bool highQualityGraphics() const = 0;
    virtual float renderScale() const = 0;

    // The safe area last applied, the platform's now, whether a custom
    // provider serves it, and the insets' text ("t:{0}, b:{1}").
    virtual Engine::Rect lastSafeArea() const = 0;
    virtual Engine::Rect deviceSafeArea() const = 0;
    virtual bool usesCustomSafeArea() const = 0;
    virtual std::string safeAreaInsets() const = 0;

    virtual std::string operatingSystem() const = 0;
    virtual std::string deviceModel() const = 0;
    virtual std::string deviceName() const = 0;
    // Width, height and refresh rate in the platform's text form.
    virtual std::string screenResolution() const = 0;
    virtual float screenDpi() const = 0;
    virtual std::string screenOrientation() const = 0;
    // Whole megabytes.
    virtual int systemMemorySize() const = 0;
    virtual std::string processor() const = 0;
    virtual std::string graphicsDevice() const = 0;
    virtual std::string graphicsApi() const = 0;

    // The device clock, not the network-anchored one.
    virtual Engine::DateTime localNow() const = 0;
    virtual Engine::DateTime utcNow() const = 0;
};

} // namespace Vellgate::Debug
