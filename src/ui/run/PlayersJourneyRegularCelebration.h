#pragma once
// The small celebration of an ordinary players' journey reward (on the
// game-over screen and the daily-goals tab): the reward's icon flies from
// where the reward is shown to _movingIconDestination while the whole
// celebration fades in, punches on arrival, then the reward line (small
// icon and amount with thousands separators) fades in. With autoDismiss it
// stays _rewardDisplayDuration and fades out again by itself; otherwise
// until Dismiss. isShowing: from the first update of the fade-in until a
// dismissal's fade has finished. All on scaled time. The caller hands the
// reward's icons over with it (a random reward's small icon is what it
// rolled).

#include "engine/base/AnimationCurve.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "ui/run/PlayersJourneyRewardIcons.h"

namespace Engine {
class CanvasGroup;
class CloneMap;
class Image;
class Label;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Progression {
class PlayersJourneyLoot;
}

namespace Vellgate::UI::Core {
class BaseLayout;
class MovingIcon;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Run {

class PlayersJourneyRegularCelebration : public Engine::Behaviour {
public:
    Engine::CanvasGroup* _baseCanvasGroup = nullptr;
    float _baseCanvasFadeTime = 1.0f;
    Engine::AnimationCurve _baseCanvasFadeCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Core::MovingIcon* _movingIcon = nullptr;
    Engine::RectTransform* _movingIconDestination = nullptr;
    float _movingIconSpeed = 50.0f;
    float _movingIconEndPunchScale = 0.15f;
    float _movingIconEndPunchDuration = 0.15f;
    Engine::Image* _rewardImageSmall = nullptr;
    Engine::Label* _rewardCountText = nullptr;
    Engine::CanvasGroup* _rewardCanvasGroup = nullptr;
    float _rewardCanvasFadeTime = 1.0f;
    Engine::AnimationCurve _rewardCanvasFadeCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _rewardDisplayDuration = 2.0f;
    Core::BaseLayout* _rewardLayout = nullptr;

    PlayersJourneyRegularCelebration() = default;
    // A copy (an instantiated template) takes the designer data only.
    PlayersJourneyRegularCelebration(const PlayersJourneyRegularCelebration& other);

    void Show(const LiveOps::Progression::PlayersJourneyLoot& loot, const PlayersJourneyRewardIcons& icons,
              Engine::RectTransform* movingIconStart, bool autoDismiss);
    void Dismiss();
    bool isShowing() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PlayersJourneyRegularCelebration>& t);

private:
    Engine::Routine Celebrate(Engine::RectTransform* start, bool autoDismiss);
    Engine::Routine FadeOut();

    Engine::RoutineHandle _animationRoutine;
    Engine::RoutineHandle _fadeRoutine;
};

} // namespace Vellgate::UI::Run
