#pragma once
// The base of the tooltip bubbles a player opens by tapping an info element
// and that close at the next touch. While open it watches the pointers each
// frame: the touches that were down when it opened (activeTouchCount, lowered
// as they lift) never close it; a new touch anywhere, or the mouse's button
// going down, does (Hide(false)). At creation and whenever it is disabled it
// hides instantly.
//
// A mouse held down counts as one touch, so on a desktop the click that
// opened the tooltip keeps it open until the next click.

#include "engine/scene/Behaviour.h"

namespace Engine {
class InputSnapshot;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class ToolTipSpeechBubbleBase : public Engine::Behaviour {
public:
    bool tooltipActive() const { return _tooltipActive; }
    int activeTouchCount() const { return _activeTouchCount; }

    virtual void Show() = 0;
    virtual void Hide(bool instant) = 0;
    // Bound to the info buttons: hides an open tooltip, shows a closed one.
    void ToggleToolTip();

    // The pointers down at the end of the frame.
    static int TouchCount(const Engine::InputSnapshot& input);
    // Whether the mouse's button went down this frame.
    static bool PrimaryMouseWentDown(const Engine::InputSnapshot& input);

    static void Reflect(Engine::TypeBuilder<ToolTipSpeechBubbleBase>& t);

protected:
    ToolTipSpeechBubbleBase() = default;
    // A copy (an instantiated template) takes the designer data only.
    ToolTipSpeechBubbleBase(const ToolTipSpeechBubbleBase& other) : Engine::Behaviour(other) {}

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    // Whether the bubble hides at creation (a bubble that closes by its
    // object's active state is already closed by it).
    virtual bool HidesAtCreation() const { return true; }
    // Switches the object off without hiding a second time on the way.
    void SwitchObjectOff();

    bool _tooltipActive = false;
    int _activeTouchCount = 0;

private:
    bool _switchingOff = false;
};

} // namespace Vellgate::UI::Menu
