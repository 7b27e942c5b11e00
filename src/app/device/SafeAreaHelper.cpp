/*
 * Turns a safe-area rectangle into anchors for a UI rect and into whole-number top and bottom
 * insets. Awake settles on one provider and applies its rectangle; Update then polls that provider
 * and the canvas, and goes through ApplyChange again when either differs from what was last used.
 * ApplyChange stores its results before it publishes the event, which is shared by all helpers, so
 * listeners read current values.
 */
#include "app/device/SafeAreaHelper.h"

#include "app/device/CustomSafeAreaProvider.h"
#include "app/device/PlatformSafeAreaProvider.h"
#include "app/device/SafeAreaData.h"
#include "core/logging/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/Screen.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <fmt/format.h>

namespace Vellgate::App::Device {

const std::shared_ptr<Core::Logging::Log> SafeAreaHelper::_log = Core::Logging::Log::Create("SafeArea");

namespace {
// Built on first use, so a subscriber running during static initialisation does not depend on the
// order of source files.
Engine::Event<>& ChangedEvent() {
    static Engine::Event<> event;
    return event;
}
} // namespace

std::string SafeAreaHelper::Insets::ToString() const { return fmt::format("t:{0}, b:{1}", topValue, bottomValue); }

SafeAreaHelper::SafeAreaHelper() = default;
// Copies the inputs but not the provider, the insets or the last fit; the copy chooses its own
// source when it wakes.
SafeAreaHelper::SafeAreaHelper(const SafeAreaHelper& other)
    : Engine::Behaviour(other), _safeAreaData(other._safeAreaData), _safeAreaTransform(other._safeAreaTransform),
      _canvasPixelSize(other._canvasPixelSize), _ownRectHeight(other._ownRectHeight), _deviceModel(other._deviceModel) {
}
SafeAreaHelper::~SafeAreaHelper() = default;

Engine::EventView<> SafeAreaHelper::onSafeAreaChanged() { return ChangedEvent().view(); }

void SafeAreaHelper::Awake() {
    if (!_safeAreaTransform) {
        _log->Error("SafeArea UI anchor not set on UIRoot > SafeAreaHelper!", sceneObject());
        setEnabled(false);
        return;
    }
    const Engine::Rect reported = Engine::Screen::safeArea();
    // The casts drop fractions, so a reported width of 1080.4 still matches a 1080 pixel screen.
    const bool wholeScreen = reported.x == 0.0f && reported.y == 0.0f &&
                             static_cast<int>(reported.width) == Engine::Screen::width() &&
                             static_cast<int>(reported.height) == Engine::Screen::height();
    DeviceSafeArea entry;
    if (wholeScreen && _safeAreaData) {
        const std::string model = _deviceModel ? *_deviceModel : Engine::DeviceInfo::FromSystem().deviceModel;
        if (_safeAreaData->TryGetSafeAreaForDevice(model, entry)) {
            _provider = std::make_unique<CustomSafeAreaProvider>(
                entry, Engine::Vector2(static_cast<float>(Engine::Screen::width()),
                                       static_cast<float>(Engine::Screen::height())));
            _usingCustom = true;
        }
    }
    // Covers three cases: a partial safe area was reported, no table is set, or the table lacks
    // this model.
    if (!_provider) _provider = std::make_unique<PlatformSafeAreaProvider>();
    ApplyChange(_provider->safeArea());
}

void SafeAreaHelper::Update() {
    // There is no provider when Awake stopped early for want of a transform.
    if (!_provider) return;
    const Engine::Rect r = _provider->safeArea();
    if (r.x != _lastSafeArea.x || r.y != _lastSafeArea.y || r.width != _lastSafeArea.width ||
        r.height != _lastSafeArea.height || CanvasFigures() != _fittedFigures)
        ApplyChange(r);
}

std::pair<Engine::Vector2, float> SafeAreaHelper::CanvasFigures() const {
    const auto* canvas = GetComponent<Engine::Canvas>();
    const Engine::RectTransform* own = Engine::RectTransform::Of(sceneObject());
    // Without a canvas or a rect of its own, the values from the setters stand in.
    if (!canvas || !own) return {_canvasPixelSize, _ownRectHeight};
    const Engine::Rect rect = own->rect();
    return {Engine::Vector2(rect.width, rect.height) * canvas->scaleFactor(), rect.height};
}

SafeAreaHelper::Fit SafeAreaHelper::FitTo(Engine::Rect r, Engine::Vector2 canvas, float ownHeight) {
    Fit fit{};
    if (canvas.x > 0.0f && canvas.y > 0.0f) {
        fit.anchorMin = Engine::Vector2(r.x / canvas.x, r.y / canvas.y);
        fit.anchorMax = Engine::Vector2((r.x + r.width) / canvas.x, (r.y + r.height) / canvas.y);
    } else {
        // No canvas yet: nothing to fit, the whole rect stays in use.
        fit.anchorMin = Engine::Vector2(0.0f, 0.0f);
        fit.anchorMax = Engine::Vector2(1.0f, 1.0f);
    }
    // Rounds up so that an inset is not smaller than the covered strip. With a canvas 2048 pixels
    // high, r.y 128, r.height 1792 and ownHeight 1000, the anchors are 0.0625 and 0.9375, and both
    // insets go from 62.5 to 63.
    fit.top = static_cast<int>(std::ceil((1.0f - fit.anchorMax.y) * ownHeight));
    fit.bottom = static_cast<int>(std::ceil(fit.anchorMin.y * ownHeight));
    return fit;
}

void SafeAreaHelper::ApplyChange(Engine::Rect r) {
    // The rectangle and figures are recorded first, as Update compares against them; otherwise it
    // would fit again on each frame.
    _lastSafeArea = r;
    _fittedFigures = CanvasFigures();
    const Fit fit = FitTo(r, _fittedFigures.first, _fittedFigures.second);
    _anchorMin = fit.anchorMin;
    _anchorMax = fit.anchorMax;
    // A transform of another kind gets no anchors, but the insets are still set and the event
    // still goes out.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(_safeAreaTransform)) {
        rect->setAnchorMin(fit.anchorMin);
        rect->setAnchorMax(fit.anchorMax);
    }
    _insets.topValue = fit.top;
    _insets.bottomValue = fit.bottom;
    ChangedEvent().Publish();
}

void SafeAreaHelper::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The copy constructor took over the source's pointer; mapping it lets the clone fit its own
    // rect.
    _safeAreaTransform = map.Map(_safeAreaTransform);
}

void SafeAreaHelper::Reflect(Engine::TypeBuilder<SafeAreaHelper>& t) {
    t.Name("SafeAreaHelper")
        .Base<Engine::Behaviour>()
        .Field("_safeAreaData", &SafeAreaHelper::_safeAreaData)
        .Field("_safeAreaTransform", &SafeAreaHelper::_safeAreaTransform);
}

} // namespace Vellgate::App::Device
