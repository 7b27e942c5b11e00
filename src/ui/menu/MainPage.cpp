/*
 * Lays out the main page's three button columns, plays unlock effects for newly available buttons
 * and blocks the play button for short spans. Loaded builds one Slot per column button; after
 * that, layout changes go through UpdateButtons, which sends each slot to AnimateIn or AnimateOut,
 * and both re-lay the whole column. _animatingButtons counts appearances under way and holds back
 * new updates, while a slot's generation lets the end of an overtaken slide recognise itself as
 * stale. Feature buttons stay outside this and are switched directly when the page gains the
 * focus.
 */
#include "ui/menu/MainPage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialDataExtensions.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"
#include "ui/menu/EnergyPlayButtonController.h"
#include "ui/menu/IMainScreen.h"
#include "ui/menu/InfinitePowerupTooltip.h"
#include "ui/menu/MainMenuButtonBase.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/StatusBarMode.h"
#include "ui/menu/TapToPlayHand.h"
#include "ui/presentation/AssigneeTweens.h"
#include "ui/presentation/UnlockEffect.h"

#include <memory>
#include <utility>

namespace Vellgate::UI::Menu {

namespace {

// Gives null when the object's transform is not a RectTransform; callers check for that and skip
// the placement.
Engine::RectTransform* RectOf(const Engine::Behaviour& behaviour) {
    return dynamic_cast<Engine::RectTransform*>(behaviour.sceneObject()->transform());
}

// Moves rect's anchored position to target over duration (at once for 0),
// replacing its earlier slide; the slide dies with the rect's object.
void SlideTo(Engine::RectTransform& rect, Engine::Vector2 target, float duration) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // Killed before the duration is looked at: a slide still running would otherwise overwrite a
    // position that is set at once. It is found by the rect, which SetTarget below registers as
    // the tween's target.
    if (tweens) tweens->Kill(&rect);
    if (!tweens || duration <= 0.0f) {
        rect.setAnchoredPosition(target);
        return;
    }
    Engine::RectTransform* moved = &rect;
    tweens
        ->To<Engine::Vector2>([moved] { return moved->anchoredPosition(); },
                              [moved](Engine::Vector2 value) { moved->setAnchoredPosition(value); }, target, duration)
        ->SetTarget(moved)
        .SetLink(moved->sceneObject());
}

// Runs done after delay seconds of scaled time (at once for 0), unless the
// page's object is gone by then; the wait, if any, is returned.
std::shared_ptr<Engine::Tween> After(Engine::SceneObject* page, float delay, std::function<void()> done) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // In this case done runs before After returns, so callers must have their state ready before
    // the call.
    if (!tweens || delay <= 0.0f) {
        done();
        return nullptr;
    }
    std::shared_ptr<Engine::Sequence> wait = tweens->CreateSequence();
    wait->AppendInterval(delay);
    wait->OnComplete(std::move(done)).SetLink(page);
    return wait;
}

} // namespace

void MainPage::Loaded() {
    if (_energyPlayButtonController) _energyPlayButtonController->Init(strings());
    for (MainMenuButtonBase* button : _featureButtons)
        if (button) button->Init(&system());
    if (_unlockEffect) {
        _unlockEffect->Initialize();
        _unlockEffect->sceneObject()->SetActive(false);
    }
    _slots.clear();
    // The slide callbacks hold references to slots, so the vector must not reallocate while it is
    // filled. The sum still includes null entries, which CreateColumn erases later, so it is an
    // upper bound.
    _slots.reserve(_leftSideButtons.size() + _rightSideButtons.size() + _centerButtons.size());
    CreateColumn(_leftSideButtons, _leftSideAnchor, Column::Left);
    CreateColumn(_rightSideButtons, _rightSideAnchor, Column::Right);
    CreateColumn(_centerButtons, _centerAnchor, Column::Center);
    // Buttons available from the start show without the effect.
    for (Slot& slot : _slots)
        if (slot.button->shouldButtonBeShown()) slot.button->hasPlayedUnlockAnimation = true;
    // Set before the update below, which does nothing while this is false. State changes raised
    // while the columns are being built are ignored for the same reason.
    _loaded = true;
    // Without the focus flag this lays out only if the main screen is already current and no popup
    // is active; otherwise the layout waits for a later update, such as the one in GainedFocus.
    UpdateButtons(false);
    // Remembers the designer's position of the play button, which Enabled restores after
    // HideAllButtons has moved it.
    if (Engine::RectTransform* play = _playButton ? RectOf(*_playButton) : nullptr)
        _energyPlayButtonStartPos = play->anchoredPosition();
}

// Prepares one column's buttons and their slots. side turns the horizontal offset inwards: with a
// spacing of 30 and a width of 200, x becomes 130 on the left, -130 on the right and 0 in the
// centre. The anchors lie on the top edge, so the positive y, one button height, parks the button
// above it.
void MainPage::CreateColumn(std::vector<MainMenuButtonBase*>& buttons, Engine::RectTransform* anchor, Column column) {
    const float side = column == Column::Left ? 1.0f : column == Column::Right ? -1.0f : 0.0f;
    const Engine::Vector2 corner{column == Column::Left ? 0.0f : column == Column::Right ? 1.0f : 0.5f, 1.0f};
    // Erases from the member list itself, so code that walks the column through ButtonsOf may
    // dereference every entry.
    std::erase(buttons, nullptr);
    for (MainMenuButtonBase* button : buttons) {
        if (anchor) button->sceneObject()->transform()->SetParent(anchor, false);
        button->SetActive(false);
        button->Init(&system());
        Slot& slot = _slots.emplace_back();
        slot.button = button;
        slot.column = column;
        slot.stateChanged = button->stateChanged().Subscribe([this] { UpdateButtons(false); });
        if (Engine::RectTransform* rect = RectOf(*button)) {
            rect->setAnchorMin(corner);
            rect->setAnchorMax(corner);
            const Engine::Vector2 size = rect->sizeDelta();
            rect->setAnchoredPosition({(_buttonSpacingHorizontal + size.x * 0.5f) * side, size.y});
        }
    }
}

const std::vector<MainMenuButtonBase*>& MainPage::ButtonsOf(Column column) const {
    return column == Column::Left ? _leftSideButtons : column == Column::Right ? _rightSideButtons : _centerButtons;
}

// The page-wide flag applies to column buttons only; GainedFocus asks the feature buttons
// directly.
bool MainPage::ShouldButtonBeShown(const MainMenuButtonBase& button) const {
    return !_hideAllButtons && button.shouldButtonBeShown();
}

void MainPage::UpdateButtons(bool immediately) { UpdateButtons(immediately, false); }

// The page that has just gained the focus is in front by definition (a
// popup closing may still count as open while it hides).
void MainPage::UpdateButtons(bool immediately, bool focused) {
    if (!_loaded) return;
    // With no current screen the cast gives null as well, so the update is dropped.
    if (!immediately && !focused && (!dynamic_cast<IMainScreen*>(system().currentScreen()) || system().IsPopupActive()))
        return;
    // This holds back immediate updates too. Slides out are not counted, so a new update can
    // overtake one; the slot's generation covers that case.
    if (_animatingButtons > 0) return;
    for (Slot& slot : _slots) {
        const bool shown = ShouldButtonBeShown(*slot.button);
        slot.button->OnButtonUpdate(shown);
        if (shown) {
            // Counted before the call, because an immediate appearance finishes, and is counted
            // off, inside AnimateIn.
            ++_animatingButtons;
            AnimateIn(slot, immediately);
        } else {
            AnimateOut(slot, immediately);
        }
    }
}

// Places every button of the source's column, not just the source, and runs onComplete once the
// duration has passed. y is the running lower edge. With a status bar of 100, a spacing of 30 and
// buttons 120 high, the first centre is at -100 - 30 - 60 = -190 and its lower edge at -250; the
// second centre is at -340. A hidden button does not move y, so it leaves no gap. Slots of one
// column repeat this layout within an update, and SlideTo replaces the earlier slides.
void MainPage::AnimateButtonYPositions(Slot& source, bool immediately, std::function<void()> onComplete) {
    const float duration = immediately ? 0.0f : _buttonPositionAnimationDuration;
    float y = -statusBarManager().GetStatusBarHeight(StatusBarMode::Default);
    for (MainMenuButtonBase* button : ButtonsOf(source.column)) {
        Engine::RectTransform* rect = RectOf(*button);
        if (!rect) continue;
        const float height = rect->sizeDelta().y;
        const float x = rect->anchoredPosition().x;
        if (ShouldButtonBeShown(*button)) {
            y -= _buttonSpacingVertical + height * 0.5f;
            SlideTo(*rect, {x, y}, duration);
            y -= height * 0.5f;
        } else {
            SlideTo(*rect, {x, height}, duration);
        }
    }
    After(sceneObject(), duration, std::move(onComplete));
}

void MainPage::AnimateOut(Slot& slot, bool immediately) {
    MainMenuButtonBase* button = slot.button;
    button->inputDisabled = true;
    // If the button is shown again before its slide out ends, AnimateIn raises the generation, say
    // from 4 to 5; the callback that kept 4 then leaves the button active.
    const unsigned generation = ++slot.generation;
    AnimateButtonYPositions(slot, immediately, [button, &slot, generation] {
        if (slot.generation == generation) button->SetActive(false);
    });
}

// Each call owes exactly one decrement of _animatingButtons: the layout callback pays it when no
// effect plays, otherwise the end of the effect does. A path that missed it would leave
// UpdateButtons returning early from then on.
void MainPage::AnimateIn(Slot& slot, bool immediately) {
    MainMenuButtonBase* button = slot.button;
    const unsigned generation = ++slot.generation;
    // A button waiting for its unlock animation is not activated here; the column opens its place
    // first and the effect reveals it.
    if (!button->showUnlockAnimation()) {
        button->inputDisabled = false;
        button->SetActive(true);
    }
    AnimateButtonYPositions(slot, immediately, [this, button, &slot, generation, immediately] {
        // showUnlockAnimation is asked again because its answer may have changed during the slide.
        if (slot.generation != generation || immediately || !button->showUnlockAnimation() || !_unlockEffect) {
            // Shown at once when no effect is to play (also a button that
            // wanted its effect but was laid out immediately).
            if (slot.generation == generation && !button->isActive()) {
                button->hasPlayedUnlockAnimation = true;
                button->inputDisabled = false;
                button->SetActive(true);
            }
            button->transform()->setLocalScale(Engine::Vector3(1.0f));
            --_animatingButtons;
            return;
        }
        PlayUnlockEffect(*button);
    });
}

// Takes an effect from the pool, or copies the template, and plays it over the button's place. The
// caller must have checked _unlockEffect, which is dereferenced both for copying and for returning
// the effect.
void MainPage::PlayUnlockEffect(MainMenuButtonBase& button) {
    Presentation::UnlockEffect* effect = nullptr;
    if (!_unlockEffectPool.empty()) {
        effect = _unlockEffectPool.back();
        _unlockEffectPool.pop_back();
        effect->sceneObject()->transform()->SetParent(button.sceneObject()->transform()->parent(), false);
    } else {
        effect =
            Engine::SceneManager::active()->Instantiate(*_unlockEffect, button.sceneObject()->transform()->parent());
    }
    // The effect has the same parent as the button, so copying pivot, anchors and anchored
    // position puts it on the same spot. The button may still be inactive here; only its rect is
    // read.
    Engine::RectTransform* from = RectOf(button);
    if (Engine::RectTransform* rect = RectOf(*effect); rect && from) {
        rect->setPivot(from->pivot());
        rect->setAnchorMin(from->anchorMin());
        rect->setAnchorMax(from->anchorMax());
        rect->setAnchoredPosition(from->anchoredPosition());
    }
    effect->sceneObject()->SetActive(true);
    MainMenuButtonBase* shown = &button;
    effect->PlayWithCallbacks(
        [shown] {
            shown->SetActive(true);
            shown->hasPlayedUnlockAnimation = true;
            shown->inputDisabled = false;
            // A null tween is accepted: the button is already active by then and merely misses its
            // pop.
            if (std::shared_ptr<Engine::Tween> pop = Presentation::AssigneeTweens::ScaleTween(
                    *shown->transform(), UnlockPopFromScale, 1.0f, UnlockPopDuration))
                pop->SetEase(Engine::Ease::OutBack, UnlockPopOvershoot);
        },
        [this, effect] {
            effect->sceneObject()->SetActive(false);
            // Moved out of the column and back beside the template; the next use gives it a new
            // parent. The count drops only now, so updates stay held back until the effect has
            // ended.
            effect->sceneObject()->transform()->SetParent(_unlockEffect->sceneObject()->transform()->parent(), false);
            _unlockEffectPool.push_back(effect);
            --_animatingButtons;
        });
}

void MainPage::HideAllButtons(bool hideAllButtons, bool immediately) {
    // Set before the update, since ShouldButtonBeShown reads it for every slot.
    _hideAllButtons = hideAllButtons;
    UpdateButtons(immediately);
    if (Engine::RectTransform* play = _playButton ? RectOf(*_playButton) : nullptr)
        SlideTo(*play, {play->anchoredPosition().x, 0.0f}, PlayButtonMoveDuration);
}

// The wait dies with the page's object, so it never outlives the page.
void MainPage::DisablePlayButtonForDuration(float duration) {
    // Without this the earlier wait would end the new block too soon. The latest call decides,
    // even if it is shorter: a block of 1 s replaced after 0.5 s by one of 0.25 s ends at 0.75 s.
    if (_disablePlayButton) _disablePlayButton->Kill();
    // Must precede After, which for a duration of 0 clears the flag at once; the other order would
    // leave the button blocked.
    _playButtonDisabled = true;
    _disablePlayButton = After(sceneObject(), duration, [this] { _playButtonDisabled = false; });
}

void MainPage::GainedFocus() {
    for (MainMenuButtonBase* button : _featureButtons) {
        if (!button) continue;
        const bool shown = button->shouldButtonBeShown();
        button->OnButtonUpdate(shown);
        button->SetActive(shown);
        button->UpdateRewardState();
    }
    for (Slot& slot : _slots)
        slot.button->UpdateRewardState();
    // Cleared before the update so that the column buttons are judged by their own rules again.
    _hideAllButtons = false;
    UpdateButtons(false, true);
    DisablePlayButtonForDuration(PlayButtonBlockOnFocus);
    if (_infinitePowerupTooltip) _infinitePowerupTooltip->UpdateVisuals();
    // Everything below needs the controller, so steps that do not depend on it belong above this
    // return.
    if (!_energyPlayButtonController) return;
    _energyPlayButtonController->AlignButton();
    _energyPlayButtonController->SetEnergyIconEnabled(RequiredTutorialsComplete());
    _energyPlayButtonController->UpdateVisuals();
}

void MainPage::Enabled() {
    if (_tapToPlayHand) _tapToPlayHand->Enabled();
    DisablePlayButtonForDuration(PlayButtonBlockOnFocus);
    // Until Loaded has recorded the start position it is (0, 0), and restoring it would move the
    // button there; hence the check of _loaded.
    if (Engine::RectTransform* play = _playButton && _loaded ? RectOf(*_playButton) : nullptr) {
        // Stops a slide begun by HideAllButtons, which would otherwise go on overwriting the
        // restored position.
        if (Engine::TweenManager* tweens = Engine::TweenManager::active()) tweens->Kill(play);
        play->setAnchoredPosition(_energyPlayButtonStartPos);
    }
}

void MainPage::Disabled() {
    if (_tapToPlayHand) _tapToPlayHand->Disabled();
    if (_infinitePowerupTooltip) _infinitePowerupTooltip->sceneObject()->SetActive(false);
}

bool MainPage::RequiredTutorialsComplete() const {
    std::vector<const Level::Generation::BaseTutorialData*> tutorials;
    for (const Level::Generation::TutorialData* tutorial : _requiredTutorialsForNavigation)
        if (tutorial) tutorials.push_back(tutorial);
    return Level::Generation::TutorialDataExtensions::IsCompleted(tutorials);
}

// Redirects the copied references to the copy's own objects. The tutorials are not mapped and stay
// shared with the template. Null column entries may remain here; CreateColumn removes them at
// load.
void MainPage::OnCloned(const Engine::CloneMap& map) {
    Page::OnCloned(map);
    _playButton = map.Map(_playButton);
    _energyPlayButtonController = map.Map(_energyPlayButtonController);
    _tapToPlayHand = map.Map(_tapToPlayHand);
    for (MainMenuButtonBase*& button : _featureButtons)
        button = map.Map(button);
    _infinitePowerupTooltip = map.Map(_infinitePowerupTooltip);
    _leftSideAnchor = map.Map(_leftSideAnchor);
    _rightSideAnchor = map.Map(_rightSideAnchor);
    _centerAnchor = map.Map(_centerAnchor);
    for (auto* column : {&_leftSideButtons, &_rightSideButtons, &_centerButtons})
        for (MainMenuButtonBase*& button : *column)
            button = map.Map(button);
    _unlockEffect = map.Map(_unlockEffect);
}

// Designer fields are listed by hand here and in the copy constructor. A new one missing from the
// constructor would take its default in every copy; one that points into the template's hierarchy
// also needs a line in OnCloned.
void MainPage::Reflect(Engine::TypeBuilder<MainPage>& t) {
    t.Name("MainPage")
        .Base<Page>()
        .Field("_playButton", &MainPage::_playButton)
        .Field("_energyPlayButtonController", &MainPage::_energyPlayButtonController)
        .Field("_tapToPlayHand", &MainPage::_tapToPlayHand)
        .Field("_requiredTutorialsForNavigation", &MainPage::_requiredTutorialsForNavigation)
        .Field("_featureButtons", &MainPage::_featureButtons)
        .Field("_infinitePowerupTooltip", &MainPage::_infinitePowerupTooltip)
        .Field("_buttonSpacingHorizontal", &MainPage::_buttonSpacingHorizontal)
        .Field("_buttonSpacingVertical", &MainPage::_buttonSpacingVertical)
        .Field("_leftSideAnchor", &MainPage::_leftSideAnchor)
        .Field("_rightSideAnchor", &MainPage::_rightSideAnchor)
        .Field("_centerAnchor", &MainPage::_centerAnchor)
        .Field("_leftSideButtons", &MainPage::_leftSideButtons)
        .Field("_rightSideButtons", &MainPage::_rightSideButtons)
        .Field("_centerButtons", &MainPage::_centerButtons)
        .Field("_buttonPositionAnimationDuration", &MainPage::_buttonPositionAnimationDuration)
        .Field("_unlockEffect", &MainPage::_unlockEffect);
}

} // namespace Vellgate::UI::Menu
