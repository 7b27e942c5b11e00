/*
 * Works out the arrow's place from elapsed time alone, so the routine that steps the game and an
 * outside caller of the static function get the same offset for the same moment. A tap ends the
 * routine and is latched for the position getter.
 */
#include "app/states/AutopilotHackBallScreen.h"

#include "engine/loop/Time.h"
#include "engine/tween/Easing.h"
#include "interactables/ThrowHackBallData.h"
#include "localization/StringIDKey.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::App::States {

void AutopilotHackBallScreen::Init(LiveOps::Events::ICountChallengeEvent&, Run::HackBallGameMode&) {
    _verdicts.clear();
    _hits.clear();
}

float AutopilotHackBallScreen::ArrowAt(const Interactables::ThrowHackBallData& data, float elapsed) {
    // A zero or negative duration becomes one second, so the divisions below stay defined.
    const float sweep = data.sliderDuration > 0.0f ? data.sliderDuration : 1.0f;
    const int done = static_cast<int>(std::floor(elapsed / sweep));
    // With sweeps of 2 seconds and 5 elapsed, done is 2 and t is 0.5: halfway through the third
    // sweep.
    const float t = std::clamp((elapsed - static_cast<float>(done) * sweep) / sweep, 0.0f, 1.0f);
    const float eased = Engine::Easing::Evaluate(data.ease, t);
    // Even sweeps go from the left end to the right, odd ones back.
    const float fromLeft = done % 2 == 0 ? eased : 1.0f - eased;
    return -ArrowXLimit + 2.0f * ArrowXLimit * fromLeft;
}

Engine::Routine AutopilotHackBallScreen::StartQuickTimeEvent(const Interactables::ThrowHackBallData& data) {
    _tapped = false;
    const float total = data.sliderDuration * static_cast<float>(std::max(data.amountOfLoops, 1));
    float elapsed = 0.0f;
    while (elapsed < total) {
        co_yield nullptr;
        elapsed += Engine::Time::unscaledDeltaTime();
        // Capped, a long last frame is judged at the end of the final sweep, not part way into one
        // beyond it.
        const float x = ArrowAt(data, std::min(elapsed, total));
        if (tapping && std::fabs(x) <= tapWindow) {
            _tapped = true;
            _tapOffset = std::fabs(x);
            co_return;
        }
    }
}

void AutopilotHackBallScreen::PlayFeedbackSequence(const Localization::StringIDKey& text) {
    _verdicts.push_back(text.key());
}

void AutopilotHackBallScreen::OnHackBallHit(int scoreGained, float, const UI::Core::ColorAsset*) {
    _hits.push_back(scoreGained);
}

} // namespace Vellgate::App::States
