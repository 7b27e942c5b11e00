#pragma once
// What the challenge end-of-run sequence needs of the screen that ends a
// challenge run: to show it with the run's result. The screen itself sits
// above the run (its play button starts the next attempt).

#include "ui/run/ChallengeGameOverPayload.h"

namespace Vellgate::UI::Run {

class IChallengeGameOverScreen {
public:
    virtual ~IChallengeGameOverScreen() = default;
    virtual void Show(ChallengeGameOverPayload payload) = 0;
};

} // namespace Vellgate::UI::Run
