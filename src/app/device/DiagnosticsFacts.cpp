#include "app/device/DiagnosticsFacts.h"

#include "app/device/QualityService.h"
#include "app/device/SafeAreaHelper.h"
#include "engine/base/TextFormat.h"
#include "engine/platform/IClock.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Screen.h"

#include <unistd.h>

namespace Vellgate::App::Device {

std::string DiagnosticsFacts::runtimeVersion() const {
#if defined(__clang__)
    return Engine::Format("clang {0}.{1}.{2}", __clang_major__, __clang_minor__, __clang_patchlevel__);
#elif defined(__GNUC__)
    return Engine::Format("GCC {0}.{1}.{2}", __GNUC__, __GNUC_MINOR__, __GNUC_PATCHLEVEL__);
#else
    return "Unknown";
#endif
}

bool DiagnosticsFacts::highQualityGraphics() const { return _parts.quality && _parts.quality->highQualityGraphics(); }

float DiagnosticsFacts::renderScale() const { return _parts.quality ? _parts.quality->renderScale().value() : 1.0f; }

Engine::Rect DiagnosticsFacts::lastSafeArea() const {
    SafeAreaHelper* helper = _parts.safeArea ? _parts.safeArea() : nullptr;
    return helper ? helper->lastSafeArea() : Engine::Rect();
}

Engine::Rect DiagnosticsFacts::deviceSafeArea() const { return Engine::Screen::safeArea(); }

bool DiagnosticsFacts::usesCustomSafeArea() const {
    SafeAreaHelper* helper = _parts.safeArea ? _parts.safeArea() : nullptr;
    return helper && helper->IsUsingCustomProvider();
}

std::string DiagnosticsFacts::safeAreaInsets() const {
    SafeAreaHelper* helper = _parts.safeArea ? _parts.safeArea() : nullptr;
    const ISafeAreaInsets* insets = helper ? &helper->safeAreaInsets() : nullptr;
    return Engine::Format("t:{0}, b:{1}", insets ? insets->top() : 0, insets ? insets->bottom() : 0);
}

std::string DiagnosticsFacts::operatingSystem() const {
    const Engine::DeviceInfo& d = _parts.device;
    return d.operatingSystemVersion.empty() ? d.operatingSystem : d.operatingSystem + " " + d.operatingSystemVersion;
}

std::string DiagnosticsFacts::screenResolution() const {
    const Engine::Resolution r = Engine::Screen::currentResolution();
    return Engine::Format("{0} x {1} @ {2}Hz", r.width, r.height, r.refreshRate);
}

float DiagnosticsFacts::screenDpi() const { return Engine::Screen::dpi(); }

std::string DiagnosticsFacts::screenOrientation() const {
    switch (Engine::Screen::orientation()) {
    case Engine::ScreenOrientation::PortraitUpsideDown:
        return "PortraitUpsideDown";
    case Engine::ScreenOrientation::LandscapeLeft:
        return "LandscapeLeft";
    case Engine::ScreenOrientation::LandscapeRight:
        return "LandscapeRight";
    case Engine::ScreenOrientation::AutoRotation:
        return "AutoRotation";
    case Engine::ScreenOrientation::Portrait:
        break;
    }
    return "Portrait";
}

std::string DiagnosticsFacts::processor() const {
    return Engine::Format("{0} processors", _parts.device.processorCount);
}

Engine::DateTime DiagnosticsFacts::localNow() const {
    return _parts.clock ? _parts.clock->localNow() : Engine::DateTime::MinValue;
}

Engine::DateTime DiagnosticsFacts::utcNow() const {
    return _parts.clock ? _parts.clock->utcNow() : Engine::DateTime::MinValue;
}

std::string DiagnosticsFacts::ReadDeviceName() {
    char name[256] = {};
    if (gethostname(name, sizeof(name) - 1) != 0 || name[0] == '\0') return "Unknown";
    return name;
}

void DiagnosticsFacts::Reflect(Engine::TypeBuilder<DiagnosticsFacts>& t) {
    t.Name("DiagnosticsFacts").Implements<Debug::IDiagnosticsFacts>();
}

} // namespace Vellgate::App::Device
