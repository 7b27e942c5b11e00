/*
 * Works out how a group's tokens are spread in space and time from the designer's limits, and
 * registers those fields by name. TokenSpread only reads the settings, so equal settings and
 * counts give equal spreads.
 */
#include "ui/run/PickupNotificationSettings.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::UI::Run {

// With the defaults, 5 tokens would need 150 of width, so the gap shrinks from 30 to 80 / 5 = 16;
// the delay shrinks from 0.2 to 0.3 / 4 = 0.075, and the first token sits 32 left of the centre.
PickupNotificationSettings::Spread PickupNotificationSettings::TokenSpread(int tokens) const {
    Spread spread;
    if (tokens <= 0) return spread;
    spread.gap = _maxDistanceBetweenTokens;
    // Each token is charged a full gap, so the distance from first to last stays below the limit:
    // 64 of 80 for 5 tokens.
    if (spread.gap * static_cast<float>(tokens) > _maxWidthOfTokens)
        spread.gap = _maxWidthOfTokens / static_cast<float>(tokens);
    spread.launchDelay = _waitBetweenTokens;
    // There is one delay fewer than there are tokens; the test for more than one also keeps the
    // divisor above 0.
    if (tokens > 1 && spread.launchDelay * static_cast<float>(tokens - 1) > _maxWaitTotal)
        spread.launchDelay = _maxWaitTotal / static_cast<float>(tokens - 1);
    spread.firstTarget = _slideUpTargetCenterPosition;
    // Half the distance from first to last: two tokens with a gap of 30 sit at -15 and +15 around
    // the centre, and a single one sits on it.
    spread.firstTarget.x -= spread.gap * static_cast<float>(tokens - 1) / 2.0f;
    return spread;
}

void PickupNotificationSettings::Reflect(Engine::TypeBuilder<PickupNotificationSettings>& t) {
    t.Name("PickupNotificationSettings")
        .Field("_textSizeScaled", &PickupNotificationSettings::_textSizeScaled)
        .Field("_textAnimationTime", &PickupNotificationSettings::_textAnimationTime)
        .Field("_textFadeAnimationTime", &PickupNotificationSettings::_textFadeAnimationTime)
        .Field("_textAnimationCurve", &PickupNotificationSettings::_textAnimationCurve)
        .Field("animationDelay", &PickupNotificationSettings::animationDelay)
        .Field("_transitionTrail", &PickupNotificationSettings::_transitionTrail)
        .Field("_slideUpInitialPosition", &PickupNotificationSettings::_slideUpInitialPosition)
        .Field("_slideUpTargetCenterPosition", &PickupNotificationSettings::_slideUpTargetCenterPosition)
        .Field("_maxWidthOfTokens", &PickupNotificationSettings::_maxWidthOfTokens)
        .Field("_maxDistanceBetweenTokens", &PickupNotificationSettings::_maxDistanceBetweenTokens)
        .Field("_yCurve", &PickupNotificationSettings::_yCurve)
        .Field("_slideUpCurve", &PickupNotificationSettings::_slideUpCurve)
        .Field("_focusDelay", &PickupNotificationSettings::_focusDelay)
        .Field("_waitBetweenTokens", &PickupNotificationSettings::_waitBetweenTokens)
        .Field("_maxWaitTotal", &PickupNotificationSettings::_maxWaitTotal)
        .Field("_slideUpPercentCounterSlideIn", &PickupNotificationSettings::_slideUpPercentCounterSlideIn)
        .Field("_slideUpDuration", &PickupNotificationSettings::_slideUpDuration)
        .Field("_iconTransitionDuration", &PickupNotificationSettings::_iconTransitionDuration)
        .Field("_startScale", &PickupNotificationSettings::_startScale)
        .Field("_maxScale", &PickupNotificationSettings::_maxScale)
        .Field("_flyAudioDefinition", &PickupNotificationSettings::_flyAudioDefinition);
}

} // namespace Vellgate::UI::Run
