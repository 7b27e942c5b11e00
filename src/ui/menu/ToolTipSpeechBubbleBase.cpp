/*
 * Keeps an open tooltip alive until new input arrives. Nothing here sets _tooltipActive: the Show
 * and Hide overrides must keep it current, and Show must store the touch count, because Update
 * compares later frames with both.
 */
#include "ui/menu/ToolTipSpeechBubbleBase.h"

#include "engine/input/Input.h"
#include "engine/input/InputFrame.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::UI::Menu {

void ToolTipSpeechBubbleBase::ToggleToolTip() {
    if (_tooltipActive) Hide(false);
    else Show();
}

int ToolTipSpeechBubbleBase::TouchCount(const Engine::InputSnapshot& input) {
    int count = 0;
    for (const Engine::PointerState& pointer : input.pointers())
        if (pointer.down) ++count;
    return count;
}

bool ToolTipSpeechBubbleBase::PrimaryMouseWentDown(const Engine::InputSnapshot& input) {
    const Engine::PointerState* mouse = input.Pointer(Engine::MousePointerId);
    return mouse && mouse->pressedThisFrame;
}

void ToolTipSpeechBubbleBase::Awake() {
    if (HidesAtCreation()) Hide(true);
}

void ToolTipSpeechBubbleBase::OnDisable() {
    if (!_switchingOff) Hide(true);
}

void ToolTipSpeechBubbleBase::SwitchObjectOff() {
    if (!sceneObject()->activeSelf()) return;
    // SetActive(false) can run OnDisable before it returns; the flag stops that call from entering
    // Hide again.
    _switchingOff = true;
    sceneObject()->SetActive(false);
    _switchingOff = false;
}

void ToolTipSpeechBubbleBase::Update() {
    if (!_tooltipActive) return;
    const Engine::InputSnapshot& input = Engine::Input::snapshot();
    const int touches = TouchCount(input);
    // The count only falls while open. Opened with 2 touches, it drops to 1 when one lifts, so a
    // second finger then gives 2 > 1 and closes the tooltip.
    if (touches < _activeTouchCount) _activeTouchCount = touches;
    if (PrimaryMouseWentDown(input) || (touches > 0 && touches > _activeTouchCount)) Hide(false);
}

void ToolTipSpeechBubbleBase::Reflect(Engine::TypeBuilder<ToolTipSpeechBubbleBase>& t) {
    t.Name("ToolTipSpeechBubbleBase").Base<Engine::Behaviour>();
}

} // namespace Vellgate::UI::Menu
