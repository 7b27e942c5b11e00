/*
 * Plays a pickup's count-up with overlapping coroutines: the group routine launches one flight per
 * unit, and each flight is handed the landing routine that writes its number and punches the
 * counter. previousCount carries the baseline from one group to the next, while _punch lets a new
 * landing take over from one still animating.
 */
#include "ui/run/PickupNotification.h"

#include "engine/loop/Time.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/vfx/ParticleSystem.h"
#include "ui/run/PickupNotificationSettings.h"

#include <algorithm>
#include <string>

namespace Vellgate::UI::Run {

namespace {

void SetUniformScale(Engine::Transform* transform, float scale) {
    if (transform) transform->setLocalScale({scale, scale, scale});
}

} // namespace

PickupNotification::PickupNotification(const PickupNotificationSettings& settings, Payload payload,
                                       SideWidgetMover& counterMover)
    : Menu::SideNotification(settings, payload, counterMover) {}

Engine::Routine PickupNotification::IncrementGroupRoutine(int newCount) {
    const int difference = newCount - previousCount;
    int running = previousCount;
    // Stored before the first wait, so a group started while tokens still fly counts on from here.
    // From 3 to 5, two tokens carry 4 and 5. A lower count is stored too: after 5 then 2, a 3
    // launches one token.
    previousCount = newCount;
    if (difference <= 0) co_return;
    const PickupNotificationSettings::Spread spread = settings().TokenSpread(difference);
    Engine::Vector2 target = spread.firstTarget;
    for (int i = 0; i < difference; ++i) {
        const int count = ++running;
        // count is captured by value because running goes on rising while earlier tokens are in
        // the air.
        Engine::RoutineHandle flight = StartOnSource(TransitionRoutine(
            [this] { return ShowCounterRoutine(); }, [this, count] { return IncrementRoutine(count, 0); }, target));
        target.x += spread.gap;
        if (i == difference - 1) {
            if (flight) co_yield flight;
        } else {
            co_yield Engine::WaitForSeconds(spread.launchDelay);
        }
    }
}

Engine::Routine PickupNotification::IncrementRoutine(int showCount, int) {
    Engine::Label* label = payload().amountLabel;
    if (!label) co_return;
    label->setText(std::to_string(showCount));
    ResetUIElements();
    const unsigned punch = ++_punch;
    if (Engine::ParticleSystem* impact = payload().impactParticleSystem) {
        impact->Stop(true);
        impact->Play();
    }
    Engine::Transform* icon = payload().counterImage ? payload().counterImage->sceneObject()->transform() : nullptr;
    const PickupNotificationSettings& s = settings();
    // A duration of 0 skips the loop, and with it the division by that duration.
    for (float t = 0.0f; t < s._textAnimationTime;) {
        co_yield nullptr;
        // An overtaken punch leaves without the final reset, which would disturb the newer punch's
        // scale.
        if (punch != _punch) co_return;
        t += Engine::Time::deltaTime();
        const float p = s._textAnimationCurve.Evaluate(std::min(t / s._textAnimationTime, 1.0f));
        const float scale = 1.0f + PunchOffset(s._textSizeScaled, p, PunchVibrato, PunchElasticity);
        SetUniformScale(icon, scale);
        SetUniformScale(label->sceneObject()->transform(), scale);
    }
    ResetUIElements();
}

} // namespace Vellgate::UI::Run
