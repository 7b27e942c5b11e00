#pragma once
// Fits the UI to the part of the screen that notches and system bars leave
// free. When it wakes it picks the safe-area source once: a device that
// reports the whole screen as safe and is in the SafeAreaData table gets
// the table's rectangle (CustomSafeAreaProvider), every other device the
// platform's report. Each frame it compares the source's rectangle with
// the last one applied; a change fits the safe-area rect's anchors, updates
// the insets and raises the class-wide onSafeAreaChanged.
//
// It sits on the UI root's canvas object: the canvas's pixel size and its
// own rect's height in canvas units come from there (a helper on an object
// without a canvas takes them from the setters), and the fitted anchors go
// to the safe-area rect (_safeAreaTransform, when it is a canvas rect) and
// can be read back (safeAreaAnchorMin/Max). A change of the canvas's
// figures (its scale set for the screen) fits the UI again, as a change of
// the safe area does.
//
// Fails: waking without a safe-area rect logs the error "SafeArea UI anchor
// not set on UIRoot > SafeAreaHelper!" and disables the component; insets
// stay 0 and no event is raised.

#include "app/device/ISafeAreaInsets.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Engine {
class CloneMap;
class Transform;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::App::Device {

class ISafeAreaProvider;
class SafeAreaData;

class SafeAreaHelper final : public Engine::Behaviour {
public:
    struct Insets final : ISafeAreaInsets {
        int topValue = 0;
        int bottomValue = 0;
        int top() const override { return topValue; }
        int bottom() const override { return bottomValue; }
        // "t:{0}, b:{1}"
        std::string ToString() const;
    };
    struct Fit {
        Engine::Vector2 anchorMin;
        Engine::Vector2 anchorMax;
        int top;
        int bottom;
    };

    SafeAreaHelper();
    SafeAreaHelper(const SafeAreaHelper& other);
    SafeAreaHelper& operator=(const SafeAreaHelper&) = delete;
    ~SafeAreaHelper() override;

    // Designer references.
    void setSafeAreaData(const SafeAreaData* value) { _safeAreaData = value; }
    void setSafeAreaTransform(Engine::Transform* value) { _safeAreaTransform = value; }
    // The canvas's figures (see the class comment).
    void setCanvasPixelSize(Engine::Vector2 value) { _canvasPixelSize = value; }
    void setOwnRectHeight(float value) { _ownRectHeight = value; }
    // The device model to look up; the platform's model when not set.
    void setDeviceModel(std::string value) { _deviceModel = std::move(value); }

    Engine::Rect lastSafeArea() const { return _lastSafeArea; }
    const ISafeAreaInsets& safeAreaInsets() const { return _insets; }
    std::string insetsText() const { return _insets.ToString(); }
    bool IsUsingCustomProvider() const { return _usingCustom; }
    Engine::Vector2 safeAreaAnchorMin() const { return _anchorMin; }
    Engine::Vector2 safeAreaAnchorMax() const { return _anchorMax; }

    static Engine::EventView<> onSafeAreaChanged();
    // The fitting rule on its own: r in screen pixels against a canvas of
    // canvasPixelSize whose own rect is ownRectHeight canvas units high.
    static Fit FitTo(Engine::Rect r, Engine::Vector2 canvasPixelSize, float ownRectHeight);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SafeAreaHelper>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    void ApplyChange(Engine::Rect r);
    // The canvas's pixel size and own rect height in canvas units now.
    std::pair<Engine::Vector2, float> CanvasFigures() const;

    static const std::shared_ptr<Core::Logging::Log> _log;
    const SafeAreaData* _safeAreaData = nullptr;
    Engine::Transform* _safeAreaTransform = nullptr;
    Engine::Vector2 _canvasPixelSize{0.0f, 0.0f};
    float _ownRectHeight = 0.0f;
    // The figures the last fit used.
    std::pair<Engine::Vector2, float> _fittedFigures{{0.0f, 0.0f}, 0.0f};
    std::optional<std::string> _deviceModel;
    Engine::Rect _lastSafeArea;
    Insets _insets;
    Engine::Vector2 _anchorMin{0.0f, 0.0f};
    Engine::Vector2 _anchorMax{1.0f, 1.0f};
    std::unique_ptr<ISafeAreaProvider> _provider;
    bool _usingCustom = false;
};

} // namespace Vellgate::App::Device
