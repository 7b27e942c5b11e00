/*
 * Polls one key per frame and turns its press into a click on the object's own control. The view's
 * life-cycle callbacks set or clear the first frame that counts, armed() combines it with the live
 * state of view, input and control, and Update clicks only when all agree.
 */
#include "ui/core/KeyShortcut.h"

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "ui/core/View.h"

#include <string>

namespace Vellgate::UI::Core {

// A view shown in frame 100 listens from 101, so the press that opened it, still reported as down
// in 100, is not heard twice.
void KeyShortcut::Arm() { _armedFrom = Engine::Time::frameCount() + 1; }

bool KeyShortcut::armed() const {
    // The negative test is needed on its own: no frame count is below -1, so the comparison alone
    // would let a disarmed shortcut through.
    if (_armedFrom < 0 || Engine::Time::frameCount() < _armedFrom) return false;
    const View* owner = view();
    if (!owner || !owner->hasFocus() || !owner->inForeground()) return false;
    // The UI system blocks input through the event system during its
    // transitions.
    if (Engine::EventSystem* events = Engine::EventSystem::current(); events && !events->enabled()) return false;
    // A button wins over a toggle, the same order Update uses to pick what it clicks.
    const Engine::Selectable* control = GetComponent<Engine::Button>();
    if (!control) control = GetComponent<Engine::Toggle>();
    return control && control->interactable() && control->enabled() && sceneObject()->activeInHierarchy();
}

void KeyShortcut::Update() {
    // armed() has found a button or a toggle by here, so the toggle below is not null when there
    // is no button.
    if (_key == Engine::KeyCode::None || !Engine::Input::GetKeyDown(_key) || !armed()) return;
    if (auto* button = GetComponent<Engine::Button>()) button->Click();
    else GetComponent<Engine::Toggle>()->Click();
}

namespace {
void ReflectKeyCode(Engine::TypeBuilder<Engine::KeyCode>& t) {
    using Engine::KeyCode;
    t.Name("KeyCode")
        .Value("None", KeyCode::None)
        .Value("Backspace", KeyCode::Backspace)
        .Value("Tab", KeyCode::Tab)
        .Value("Return", KeyCode::Return)
        .Value("Escape", KeyCode::Escape)
        .Value("Space", KeyCode::Space)
        .Value("UpArrow", KeyCode::UpArrow)
        .Value("DownArrow", KeyCode::DownArrow)
        .Value("RightArrow", KeyCode::RightArrow)
        .Value("LeftArrow", KeyCode::LeftArrow)
        .Value("F1", KeyCode::F1);
    // Relies on the digit codes being consecutive: i = 3 registers "Alpha3" as Alpha0 + 3. The
    // letters below work alike, i = 2 giving "C".
    for (int i = 0; i <= 9; ++i)
        t.Value("Alpha" + std::to_string(i), static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i));
    for (int i = 0; i < 26; ++i)
        t.Value(std::string(1, static_cast<char>('A' + i)), static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i));
}
} // namespace

void KeyShortcut::Reflect(Engine::TypeBuilder<KeyShortcut>& t) {
    t.registry().Register<Engine::KeyCode>(ReflectKeyCode);
    t.Name("KeyShortcut").Base<ViewCallbackReceiver>().Field("_key", &KeyShortcut::_key);
}

} // namespace Vellgate::UI::Core
