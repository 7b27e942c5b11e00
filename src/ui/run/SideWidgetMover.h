#pragma once
// Slides a widget in from or out to the side of the screen along its
// anchored X. Move kills whatever tween still runs on the widget, takes the
// new visibility at once (not when the slide ends) and tweens to the
// settings' in or out position, eased by the matching curve, over the given
// duration or the settings' default. A duration of 0 or less places the
// widget at once; the tween it returns then has nothing left to do.
//
// Fails: Move without an active tween manager throws
// InvalidOperationError; a non-finite duration throws what the tween
// manager throws.

#include <memory>
#include <optional>

namespace Engine {
class RectTransform;
class Tween;
} // namespace Engine

namespace Vellgate::UI::Run {

class SideWidgetMoverSettings;

class SideWidgetMover {
public:
    SideWidgetMover(Engine::RectTransform& target, const SideWidgetMoverSettings& settings);

    std::shared_ptr<Engine::Tween> Move(bool newVisible, std::optional<float> overrideDuration = std::nullopt);

    bool visible() const { return _visible; }
    void setVisible(bool value) { _visible = value; }

private:
    Engine::RectTransform* _target;
    const SideWidgetMoverSettings* _settings;
    bool _visible = false;
};

} // namespace Vellgate::UI::Run
