#pragma once
// The intro screen of a challenge mode's run (the screen registry's
// challengeIntroScreen): header, sub-header and icon over a countdown from
// countdownDuration (3 by default), after which the mode's in-run screen
// is shown and the run goes on (onCountdownFinished, when set). Least
// form: Show(payload) shows the screen with its payload; once shown, it waits as long as the countdown takes (0.5 s, a
// 0.5 s fade-in, a 0.2 s pop-in, a second per number, a 0.2 s fade-out, a 0.4 s shrink and 0.2 s: 5 s at the default)
// on the global routine runner in scaled time, then shows the in-run screen and calls onCountdownFinished. The
// challenge intro issue gives it its labels, sounds and tweens.

#include "ui/core/ScreenOf.h"

#include <functional>
#include <string>
#include <utility>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Run {

class IIngameScreen;

struct ChallengeIntroScreenPayload {
    ChallengeIntroScreenPayload() = default;
    ChallengeIntroScreenPayload(std::string headerKey, std::string subHeaderKey, std::string challengeIcon,
                                IIngameScreen* ingameScreen)
        : headerKey(std::move(headerKey)), subHeaderKey(std::move(subHeaderKey)),
          challengeIcon(std::move(challengeIcon)), ingameScreen(ingameScreen) {}
    std::string headerKey;
    std::string subHeaderKey;
    // The event icon's sprite, by asset path.
    std::string challengeIcon;
    IIngameScreen* ingameScreen = nullptr;
    // Called when the countdown ends, after the in-run screen is shown.
    std::function<void()> onCountdownFinished;
};

class ChallengeIntroScreen : public Core::ScreenOf<ChallengeIntroScreenPayload> {
public:
    using Payload = ChallengeIntroScreenPayload;

    ChallengeIntroScreen() = default;
    // A copy (an instantiated template) takes the designer data only.
    ChallengeIntroScreen(const ChallengeIntroScreen& other)
        : Core::ScreenOf<ChallengeIntroScreenPayload>(other), _countdownDuration(other._countdownDuration) {}

    int _countdownDuration = 3;

    // Seconds from the show to the in-run screen.
    float countdownSeconds() const;
    virtual void Show(Payload payload);

    static void Reflect(Engine::TypeBuilder<ChallengeIntroScreen>& t);

protected:
    void Showed() override;

private:
    unsigned _timesShown = 0;
    unsigned _showing = 0;
};

} // namespace Vellgate::UI::Run
