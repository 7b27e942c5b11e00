#pragma once
// The intro screen of a challenge mode's run (the screen registry's
// challengeIntroScreen): the challenge's name (headerKey), a sub-header and
// the event's icon over a darkened backdrop, then a countdown from
// _countdownDuration (3 by default) and the go text ("ChallengeIntroGo"),
// after which the mode's in-run screen is shown and the run goes on
// (onCountdownFinished, when set).
//
// Once shown, the intro runs on the global routine runner in scaled time,
// each wait ending in the first frame after its time: 0.5 s, the backdrop
// fading in over 0.5 s, the first number popping in over 0.2 s with the
// countdown sound, then each second the next number with a punch and the
// countdown sound, the go text one second after the 1 with a punch and the
// go sound (no countdown sound), the backdrop fading out over 0.2 s, the go
// text shrinking over 0.2 s after 0.2 s, and 0.2 s more: 5 s at the
// default. A duration of 0 or less goes to the go text right after the
// pop-in. A later show starts its own intro; an earlier one still running
// then ends without acting. The two sounds are made at each showing and
// released when the screen has hidden.

#include "ui/core/IUISound.h"
#include "ui/core/ScreenOf.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Engine {
class CanvasGroup;
class CloneMap;
class Image;
class Label;
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine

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
    static constexpr const char* GoTextKey = "ChallengeIntroGo";

    ChallengeIntroScreen() = default;
    // A copy (an instantiated template) takes the designer data only.
    ChallengeIntroScreen(const ChallengeIntroScreen& other);
    ~ChallengeIntroScreen() override;

    Engine::Label* _headerLabel = nullptr;
    Engine::Label* _subHeaderLabel = nullptr;
    Engine::Image* _challengeIcon = nullptr;
    Engine::CanvasGroup* _fadeCanvasGroup = nullptr;
    Engine::Label* _countdownLabel = nullptr;
    int _countdownDuration = 3;
    std::string _countdownAudioDefinition;
    std::string _goAudioDefinition;

    // Seconds from the show to the in-run screen.
    float countdownSeconds() const;
    virtual void Show(Payload payload);

    // What the intro has played since the screen was made.
    int countdownSoundsPlayed() const { return _countdownSounds; }
    int goSoundsPlayed() const { return _goSounds; }
    const std::string& goText() const { return _goText; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ChallengeIntroScreen>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Showed() override;
    void Hid() override;

private:
    Engine::Routine Intro(unsigned showing);
    bool StillShowing(unsigned showing) const { return _showing == showing; }
    void PlayCountdownSound();
    void PlayGoSound();

    std::string _goText;
    std::unique_ptr<Core::IUISound> _countdownAudioInstance;
    std::unique_ptr<Core::IUISound> _goAudioInstance;
    unsigned _timesShown = 0;
    unsigned _showing = 0;
    int _countdownSounds = 0;
    int _goSounds = 0;
};

} // namespace Vellgate::UI::Run
