#pragma once
// The hack-ball timing game as the autopilot plays it, headless: the arrow
// swings from minus to plus the arrow limit and back with the throw data's
// sweep time, loops and easing on unscaled time, and, when tapping, the
// autopilot taps on the first frame the arrow is within tapWindow of the
// centre (so the first row of the content's table, up to 20, is hit);
// without tapping the sweeps run out and the arrow counts as the limit.
// It keeps the verdicts shown and the points of each hit in order.

#include "run/IHackBallIngameScreen.h"

#include <string>
#include <vector>

namespace Vellgate::App::States {

class AutopilotHackBallScreen final : public Run::IHackBallIngameScreen {
public:
    static constexpr float ArrowXLimit = 200.0f;

    void Init(LiveOps::Events::ICountChallengeEvent& challengeEvent, Run::HackBallGameMode& gameMode) override;
    Engine::Routine StartQuickTimeEvent(const Interactables::ThrowHackBallData& data) override;
    float GetArrowAbsoluteXPosition() const override { return _tapped ? _tapOffset : ArrowXLimit; }
    void PlayFeedbackSequence(const Localization::StringIDKey& text) override;
    void OnHackBallHit(int scoreGained, float shake, const UI::Core::ColorAsset* scoreColor) override;

    // The arrow's signed offset after elapsed seconds of the timing game.
    static float ArrowAt(const Interactables::ThrowHackBallData& data, float elapsed);

    bool tapping = true;
    float tapWindow = 10.0f;

    const std::vector<std::string>& verdicts() const { return _verdicts; }
    const std::vector<int>& hits() const { return _hits; }

private:
    bool _tapped = false;
    float _tapOffset = 0.0f;
    std::vector<std::string> _verdicts;
    std::vector<int> _hits;
};

} // namespace Vellgate::App::States
