/*
 * Turns the state of a DebugMenu into GUI calls and turns clicks and edits into queued closures.
 * The GUI's pass event calls Draw, which draws the main window, then the window of the open
 * sub-popup, and last runs one queued action. Drawing code compares what a control returns with
 * the model's value and queues a closure on a difference, so the model keeps its shape while a
 * window is being built. The scroll position is the exception and is written back at once.
 */
#include "debug/menu/DebugMenuWindow.h"

#include "debug/menu/DebugMenu.h"
#include "engine/debug/Gui.h"
#include "engine/debug/wrappers/GUIEnable.h"
#include "engine/debug/wrappers/GUIHorizontal.h"
#include "engine/debug/wrappers/GUIScrollView.h"
#include "engine/loop/Console.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <exception>

namespace Vellgate::Debug {

namespace Wrappers = Engine::ImmediateGuiWrappers;
using namespace DebugPopupInternal;

namespace {

// A choice drawn for a drop-down container; what is picked applies later.
template <class Later>
void DrawChoice(Engine::Gui& gui, DropDownContainer& dropDown, const Later& later) {
    // An index of -1 (nothing selected) is passed on as it is; the test below queues only a pick
    // that is new and not negative. The closure refers to the container itself, not to this
    // function's parameter, so it stays valid after the return for as long as the container lives.
    const int picked = gui.DropDown(dropDown.title(), dropDown.currentlySelectedIndex, dropDown.options());
    if (picked != dropDown.currentlySelectedIndex && picked >= 0)
        later([&dropDown, picked] { dropDown.Choose(picked); });
}

} // namespace

// The subscription's closure holds this, which is why the class can't be copied. _pass is declared
// last in the class, so it is set up after the members Draw uses and destroyed before them.
DebugMenuWindow::DebugMenuWindow(DebugMenu& menu, Engine::Gui& gui)
    : _menu(menu), _pass(gui.onGui().Subscribe([this](Engine::Gui& g) { Draw(g); })) {}

void DebugMenuWindow::Draw(Engine::Gui& gui) {
    if (!_menu.isOpen()) return;
    if (!_placed) {
        // Placement is worked out once, at the first pass with the menu open. With a screen height
        // of 720 the windows are 720 - 2 * 10 = 700 high, the menu starts at x = 10 and the
        // sub-popup at 2 * 10 + 360 = 380. The max keeps the height from going negative on a
        // screen lower than 20.
        const float height = std::max(0.0f, static_cast<float>(Engine::Screen::height()) - 2.0f * Margin);
        _menuRect = Engine::Rect(Margin, Margin, MenuWidth, height);
        _subPopupRect = Engine::Rect(2.0f * Margin + MenuWidth, Margin, MenuWidth, height);
        _placed = true;
    }
    // The rectangle the GUI returns is kept and handed back in the next pass, so _placed must stay
    // set or it would be overwritten with the first layout.
    _menuRect = gui.Window(
        MenuWindowId, _menuRect, [this, &gui](int) { MenuWindow(gui); }, _menu.popup().title());
    if (_menu.openSubPopup() != DebugSubPopup::None)
        _subPopupRect = gui.Window(
            SubPopupWindowId, _subPopupRect, [this, &gui](int) { SubPopupWindow(gui); },
            DebugMenu::SubPopupTitle(_menu.openSubPopup()));
    // Must stay after both windows: an action may change which sub-popup is open or which
    // containers exist.
    RunActions();
}

void DebugMenuWindow::MenuWindow(Engine::Gui& gui) {
    DebugPopup& popup = _menu.popup();
    {
        // The inner block ends the row before the scroll view starts, so only Back and Close share
        // it.
        const Wrappers::GUIHorizontal bar(gui);
        if (popup.backButtonVisible() && gui.Button("Back")) Later([&popup] { popup.BackButtonClicked(); });
        if (gui.Button("Close")) Later([this] { _menu.Toggle(); });
    }
    const Wrappers::GUIScrollView view(gui, Engine::Vector2(0.0f, popup.scrollPosition()), {});
    // Not queued, so scrolling doesn't use up the one action that a pass may run.
    if (view.Scroll.y != popup.scrollPosition()) popup.SetScrollPosition(view.Scroll.y);
    // Later is a private member; this wrapper lets the free function DrawChoice add to the queue.
    const auto later = [this](std::function<void()> action) { Later(std::move(action)); };
    for (DebugContainerBase* container : popup.visibleContainers()) {
        // The casts below are unchecked and rely on kind() matching the concrete type; a new kind
        // needs its own case here.
        switch (container->kind()) {
        case ContainerKind::GroupHeader: {
            auto* header = static_cast<GroupHeader*>(container);
            if (gui.Button(header->title())) Later([header] { header->OnHeaderClicked(); });
            break;
        }
        case ContainerKind::Button: {
            auto* button = static_cast<ButtonContainer*>(container);
            // Declared before the row and so destroyed after it: the enabled state covers the
            // button and its choice alike.
            const Wrappers::GUIEnable enable(gui, button->enabled());
            const Wrappers::GUIHorizontal row(gui);
            if (gui.Button(button->title())) Later([button] { button->Click(); });
            if (DropDownContainer* options = button->dropDown()) DrawChoice(gui, *options, later);
            break;
        }
        case ContainerKind::Toggle: {
            auto* toggle = static_cast<ToggleContainer*>(container);
            const bool value = gui.Toggle(toggle->value(), toggle->title());
            // The model keeps its old value until the action runs. If another action was queued
            // earlier in the pass, this change is dropped and the old value is drawn again.
            if (value != toggle->value()) Later([toggle, value] { toggle->SetValue(value); });
            break;
        }
        case ContainerKind::Input: {
            auto* input = static_cast<InputContainer*>(container);
            const Wrappers::GUIHorizontal row(gui);
            gui.Label(input->title());
            std::string text = gui.TextField(input->text());
            if (text != input->text()) Later([input, text = std::move(text)] { input->SetText(text); });
            break;
        }
        case ContainerKind::DropDown:
            DrawChoice(gui, *static_cast<DropDownContainer*>(container), later);
            break;
        }
    }
}

void DebugMenuWindow::SubPopupWindow(Engine::Gui& gui) {
    const auto later = [this](std::function<void()> action) { Later(std::move(action)); };
    // Queued ahead of the popup's own controls, so Close wins if both report something in one
    // pass.
    if (gui.Button("Close")) Later([this] { _menu.CloseSubPopup(); });
    switch (_menu.openSubPopup()) {
    case DebugSubPopup::OnlineSettings:
        if (DebugOnlineSettingsPopup* p = _menu.onlineSettingsPopup()) {
            gui.Label(p->selectedSetText());
            DrawChoice(gui, p->setSelector(), later);
            // The row lasts to the end of this block, so the version and the loading label stand
            // beside the two buttons.
            const Wrappers::GUIHorizontal row(gui);
            if (gui.Button("Apply")) Later([p] { p->ApplySetPressed(); });
            if (gui.Button("Reload")) Later([p] { p->ReloadPressed(); });
            gui.Label(p->downloadedVersionText());
            if (p->reloadingOverlayVisible()) gui.Label("Loading...");
        }
        break;
    case DebugSubPopup::LogSettings:
        if (DebugLogSettingsPopup* p = _menu.logSettingsPopup()) {
            {
                const Wrappers::GUIHorizontal row(gui);
                DrawChoice(gui, p->logSettingDropDown(), later);
                if (gui.Button("Reset")) Later([p] { p->Reset(); });
            }
            const Wrappers::GUIScrollView view(gui, Engine::Vector2(0.0f), {});
            for (const auto& setting : p->rows())
                DrawChoice(gui, setting->logSettingDropDown(), later);
        }
        break;
    case DebugSubPopup::InputVisualizer:
        if (DebugInputVisualizerPopup* p = _menu.inputVisualizerPopup()) {
            gui.Label(p->resultText());
            const Wrappers::GUIHorizontal row(gui);
            if (gui.Button("<")) Later([p] { p->Back(); });
            gui.Label(p->indexText());
            if (gui.Button(">")) Later([p] { p->Forward(); });
        }
        break;
    case DebugSubPopup::LoadingStats:
        if (DebugLoadingStatsPopup* p = _menu.loadingStatsPopup()) {
            if (gui.Button("Copy")) Later([p] { p->CopyToClipboard(); });
            const Wrappers::GUIScrollView view(gui, Engine::Vector2(0.0f), {});
            gui.Label(p->text());
        }
        break;
    // These kinds get a window with just the title and Close; for None, Draw opens no window.
    case DebugSubPopup::LevelGenerationData:
    case DebugSubPopup::BonusEffects:
    case DebugSubPopup::SaveGame:
    case DebugSubPopup::None:
        break;
    }
}

void DebugMenuWindow::RunActions() {
    if (_actions.empty()) return;
    // One action a pass: the first may rebuild or tear down the containers
    // the others were drawn from.
    const std::function<void()> action = std::move(_actions.front());
    // The action was moved out first because clearing destroys the queue's closures. Clearing
    // before the call means that a throwing action leaves nothing behind, and that anything queued
    // during the call waits for the next pass. With three actions queued, the first runs and the
    // other two are discarded.
    _actions.clear();
    try {
        action();
    } catch (const std::exception& error) {
        Engine::Console::LogException(error);
    }
}

} // namespace Vellgate::Debug
