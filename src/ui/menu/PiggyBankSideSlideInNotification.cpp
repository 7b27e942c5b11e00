/*
 * Plays one count-up of the piggy bank counter: the amount and its icon punch, then a "+n" label
 * moves and fades. IncrementGroupRoutine works out the difference and which parts show, then hands
 * IncrementRoutine to the base's transition. The running tweens are kept as members so that the
 * next increment or the destructor can stop them, and their setters reach the labels through
 * handles because a label may go first.
 */
#include "ui/menu/PiggyBankSideSlideInNotification.h"

#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "ui/run/PickupNotificationSettings.h"

#include <string>

namespace Vellgate::UI::Menu {

namespace {

// Takes null, so a part the payload leaves unset is skipped.
void SetActive(Engine::Behaviour* part, bool active) {
    if (part) part->sceneObject()->SetActive(active);
}

} // namespace

PiggyBankSideSlideInNotification::PiggyBankSideSlideInNotification(const Run::PickupNotificationSettings& settings,
                                                                   Payload payload, Run::SideWidgetMover& counterMover)
    : SideNotification(settings, payload, counterMover) {}

PiggyBankSideSlideInNotification::~PiggyBankSideSlideInNotification() {
    KillTween(_textPunchTween);
    KillTween(_iconPunchTween);
    KillTween(_chipsAddedColorTween);
    KillTween(_chipsAddedMoveTween);
}

// Accepts a null or finished tween and leaves the pointer null in each case, so callers needn't
// check.
void PiggyBankSideSlideInNotification::KillTween(std::shared_ptr<Engine::Tween>& tween) {
    if (tween && tween->isActive()) tween->Kill();
    tween.reset();
}

Engine::Routine PiggyBankSideSlideInNotification::IncrementGroupRoutine(int newCount) {
    // From 100 to 150 the difference is 50: icon and amount show, the full label hides. The same
    // count again gives 0 and the full label alone. previousCount moves on before the first yield,
    // so an increment that starts meanwhile measures from the new count.
    const int difference = newCount - previousCount;
    previousCount = newCount;
    SetActive(payload().counterImage, difference > 0);
    SetActive(payload().amountLabel, difference > 0);
    SetActive(payload().fullLabelImage, difference <= 0);
    // Both callbacks capture this, so the notification has to outlive the routine that holds them.
    co_yield StartOnSource(
        TransitionRoutine([this] { return ShowCounterRoutine(); },
                          [this, newCount, difference] { return IncrementRoutine(newCount, difference); },
                          settings()._slideUpTargetCenterPosition));
}

// Runs p from 0 to 1 and turns it into a scale around 1: an offset of 0.2 gives 1.2 on all three
// axes. The resting scale is thus taken to be 1. Null, when there is no transform or tween
// manager, is a valid result that KillTween accepts.
std::shared_ptr<Engine::Tween> PiggyBankSideSlideInNotification::Punch(Engine::Transform* transform) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!transform || !tweens) return nullptr;
    const Run::PickupNotificationSettings& s = settings();
    const Engine::Handle<Engine::Transform> held = transform;
    auto tween = tweens->To<float>([] { return 0.0f; },
                                   [held, strength = s._textSizeScaled](float p) {
                                       const float scale =
                                           1.0f + PunchOffset(strength, p, PunchVibrato, PunchElasticity);
                                       if (Engine::Transform* t = held.get()) t->setLocalScale({scale, scale, scale});
                                   },
                                   1.0f, s._textAnimationTime);
    tween->SetEase(s._textAnimationCurve);
    return tween;
}

Engine::Routine PiggyBankSideSlideInNotification::IncrementRoutine(int showCount, int addedCount) {
    // Nothing was added, so the amount's text stays as it is and the routine ends after a single
    // yield.
    if (addedCount < 1) {
        co_yield nullptr;
        co_return;
    }
    const Run::PickupNotificationSettings& s = settings();
    Engine::Label* amount = payload().amountLabel;
    if (amount) amount->setText(std::to_string(showCount));
    // The old punches stop before the reset, so none of their setters can write a scale after it.
    KillTween(_textPunchTween);
    KillTween(_iconPunchTween);
    ResetUIElements();
    if (amount) _textPunchTween = Punch(amount->sceneObject()->transform());
    if (payload().counterImage) _iconPunchTween = Punch(payload().counterImage->sceneObject()->transform());
    // The "+n" starts halfway through the punch: with 0.4 s of punch, after 0.2 s.
    co_yield Engine::WaitForSeconds(s._textAnimationTime * 0.5f);

    Engine::Label* added = payload().amountAddedLabel;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (added && tweens) {
        const Engine::Handle<Engine::Label> held = added;
        Engine::Transform* transform = added->sceneObject()->transform();
        const Engine::Vector3 rest = transform->localPosition();
        added->setText("+" + std::to_string(addedCount));
        KillTween(_chipsAddedColorTween);
        KillTween(_chipsAddedMoveTween);
        const auto alpha = [held](float a) {
            if (Engine::Label* label = held.get()) {
                Engine::Color c = label->color();
                c.a = a;
                label->setColor(c);
            }
        };
        // An earlier fade ended at alpha 0, so the label is made opaque before the new one begins.
        alpha(1.0f);
        _chipsAddedMoveTween =
            tweens->To<float>([rest] { return rest.y; },
                              [held, rest](float y) {
                                  if (Engine::Label* label = held.get())
                                      label->sceneObject()->transform()->setLocalPosition({rest.x, y, rest.z});
                              },
                              0.5f, s._textFadeAnimationTime);
        _chipsAddedColorTween = tweens->To<float>([] { return 1.0f; }, alpha, 0.0f, s._textFadeAnimationTime);
        _chipsAddedColorTween->SetEase(s._textAnimationCurve);
        // Waiting for the fade covers the move too, as both last _textFadeAnimationTime.
        co_yield _chipsAddedColorTween;
        // The move ends away from rest; without this the next increment would read that place as
        // its rest.
        if (Engine::Label* label = held.get()) label->sceneObject()->transform()->setLocalPosition(rest);
    }
    ResetUIElements();
    co_yield nullptr;
}

// The icon and its trail go at once: the counter's chips leave no fade.
Engine::Routine PiggyBankSideSlideInNotification::KillFlyingIcon(Engine::SceneObject* icon,
                                                                 Engine::SceneObject* trail) {
    const Engine::Handle<Engine::SceneObject> heldTrail = trail;
    const Engine::Handle<Engine::SceneObject> heldIcon = icon;
    if (Engine::SceneManager* scenes = Engine::SceneManager::active()) {
        if (Engine::SceneObject* alive = heldTrail.get()) scenes->Destroy(alive);
        // Looked up after the trail is destroyed, so an icon that went with it is skipped.
        if (Engine::SceneObject* alive = heldIcon.get()) scenes->Destroy(alive);
    }
    co_yield nullptr;
}

} // namespace Vellgate::UI::Menu
