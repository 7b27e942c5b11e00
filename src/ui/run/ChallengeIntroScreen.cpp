#include "ui/run/ChallengeIntroScreen.h"

#include "core/app/RoutineUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/Handle.h"
#include "ui/core/Screen.h"
#include "ui/run/IIngameScreen.h"

#include <algorithm>

namespace Vellgate::UI::Run {

namespace {

// The countdown's fixed parts: the wait and fade-in before the first
// number, its pop-in, and the go text's fade-out, shrink and last wait.
constexpr float BeforeNumbers = 0.5f + 0.5f + 0.2f;
constexpr float AfterNumbers = 0.2f + 0.2f + 0.2f + 0.2f;

Engine::Routine Countdown(float seconds, IIngameScreen* ingameScreen, std::function<void()> finished,
                          std::function<bool()> stillShowing) {
    co_yield Engine::WaitForSeconds(seconds);
    if (!stillShowing()) co_return;
    if (auto* screen = dynamic_cast<Core::Screen*>(ingameScreen)) screen->Show();
    if (finished) finished();
}

} // namespace

float ChallengeIntroScreen::countdownSeconds() const {
    return BeforeNumbers + static_cast<float>(std::max(_countdownDuration, 0)) + AfterNumbers;
}

void ChallengeIntroScreen::Show(Payload value) {
    ++_timesShown;
    Core::ScreenOf<ChallengeIntroScreenPayload>::Show(std::move(value));
}

void ChallengeIntroScreen::Showed() {
    Core::ScreenOf<ChallengeIntroScreenPayload>::Showed();
    if (_timesShown == 0) return;
    // A later show starts its own countdown; an earlier one still waiting
    // then ends without acting.
    const unsigned showing = ++_showing;
    Engine::Handle<ChallengeIntroScreen> self(this);
    Vellgate::Core::App::RoutineUtil::StartRoutine(
        Countdown(countdownSeconds(), payload().ingameScreen, payload().onCountdownFinished, [self, showing] {
            ChallengeIntroScreen* screen = self.get();
            return screen && screen->_showing == showing;
        }));
}

void ChallengeIntroScreen::Reflect(Engine::TypeBuilder<ChallengeIntroScreen>& t) {
    t.Name("ChallengeIntroScreen")
        .Base<Core::ScreenBase>()
        .Field("_countdownDuration", &ChallengeIntroScreen::_countdownDuration);
}

} // namespace Vellgate::UI::Run
