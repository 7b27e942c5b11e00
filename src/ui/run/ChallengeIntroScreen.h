#pragma once
// The intro screen of a challenge mode's run: header, sub-header and icon
// over a countdown, after which the run goes on. Least form: the challenge
// issue gives it its content (and may move it beside the challenge modes).

#include "ui/core/View.h"

#include <functional>
#include <string>

namespace Engine {
class Object;
}

namespace Vellgate::UI::Run {

class IIngameScreen;

class ChallengeIntroScreen : public Core::View {
public:
    struct Payload {
        Payload(std::string headerKey, std::string subHeaderKey, const Engine::Object* challengeIcon,
                IIngameScreen* ingameScreen)
            : headerKey(std::move(headerKey)), subHeaderKey(std::move(subHeaderKey)), challengeIcon(challengeIcon),
              ingameScreen(ingameScreen) {}
        std::string headerKey;
        std::string subHeaderKey;
        const Engine::Object* challengeIcon;
        IIngameScreen* ingameScreen;
        // Called when the countdown ends.
        std::function<void()> onCountdownFinished;
    };

    virtual void Show(Payload payload) = 0;
};

} // namespace Vellgate::UI::Run
