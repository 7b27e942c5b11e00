/*
 * Feeds an upload test constant inputs and records the swipes a driver makes. The device facts and
 * the install id hold no state and give the same answer on every call, so a test can write the
 * text it expects out in full. The swipe recorder is the one class with state: it appends to
 * `made` in call order, and nothing here clears it, so a test that wants a fresh list needs a new
 * object.
 */
#pragma once
// The device facts and install id the benchmark upload sends, fixed, and
// the swipes a driver simulates, with the game time of each.

#include "debug/IDiagnosticsFacts.h"
#include "engine/loop/Time.h"
#include "online/IInstallationInfo.h"
#include "run/input/IInputSimulation.h"
#include "run/input/SwipeDirection.h"

#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Debug::Testing {

class FixedDeviceFacts final : public IDiagnosticsFacts {
public:
    std::string applicationVersion() const override { return "2.4.1"; }
    // No build number at all, which callers must tell apart from an empty string.
    std::optional<std::string> buildNumber() const override { return std::nullopt; }
    std::string installMode() const override { return "Developer"; }
    std::string installerName() const override { return {}; }
    std::string buildFlavor() const override { return "dev"; }
    std::string applicationIdentifier() const override { return "com.example.game"; }
    std::string runtimeVersion() const override { return "1"; }
    bool highQualityGraphics() const override { return true; }
    float renderScale() const override { return 1.0f; }
    Engine::Rect lastSafeArea() const override { return {}; }
    Engine::Rect deviceSafeArea() const override { return {}; }
    bool usesCustomSafeArea() const override { return false; }
    std::string safeAreaInsets() const override { return {}; }
    std::string operatingSystem() const override { return "Linux 6.1"; }
    std::string deviceModel() const override { return "Bench Board"; }
    std::string deviceName() const override { return "Alice's phone"; }
    std::string screenResolution() const override { return {}; }
    float screenDpi() const override { return 0.0f; }
    std::string screenOrientation() const override { return {}; }
    int systemMemorySize() const override { return 0; }
    std::string processor() const override { return {}; }
    std::string graphicsDevice() const override { return {}; }
    std::string graphicsApi() const override { return {}; }
    // Local time is one hour ahead of UTC (17:05:09 against 16:05:09), so a mix-up of the two
    // clocks shows as a wrong hour. The single-digit minute and second show whether a formatted
    // time is padded with zeros.
    Engine::DateTime localNow() const override { return Engine::DateTime(2026, 12, 30, 17, 5, 9); }
    Engine::DateTime utcNow() const override { return Engine::DateTime(2026, 12, 30, 16, 5, 9); }
};

class FixedInstallation final : public Online::IInstallationInfo {
public:
    std::string id() override { return "install-0001"; }
};

class Swipes final : public Run::Input::IInputSimulation {
public:
    void TriggerSwipeStart(Run::Input::SwipeDirection direction) override {
        // The clock is read at the moment of the call, so two swipes within one frame's time get
        // equal times and only their order in the list tells them apart.
        made.emplace_back(Engine::Time::timeAsDouble(), direction);
    }
    // Taps leave no trace, so the size of `made` counts swipes alone.
    void TriggerTapInput(Run::Input::TapInput) override {}
    std::vector<std::pair<double, Run::Input::SwipeDirection>> made;
};

} // namespace Vellgate::Debug::Testing
