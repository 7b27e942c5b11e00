#pragma once
// The overlay that celebrates one already-paid reward inside the view that
// paid it (a claimed season pass reward, an opened drone delivery crate, a
// bonus event tier): the dimmed overlay fades in while the reward's icon
// flies from where it was won to _movingIconDestination (growing to 1.3),
// punches on landing, the small icon and the amount fade in, it holds
// _rewardDisplayDuration and dismisses itself. All on scaled game time.
//
// The amount is the paid amount (with bonuses) in the modified colour when
// a bonus raised it. A random reward shows what it rolled: as the small
// icon, and after landing as the 3D model (a sprite celebration keeps its
// flying sprite). A kind without a UI model (or an icon without a 3D
// image) flies as its sprite.
//
// Dismiss ends it at once from any point: the overlay stops taking input
// and fades out, the 3D picture is cleared and onComplete runs. onComplete
// is kept, so a second Dismiss runs it again (callers that must act once
// guard themselves). Show does not stop a running celebration: callers
// start the next one once isShowing is false.

#include "engine/base/AnimationCurve.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class CanvasGroup;
class CloneMap;
class Image;
class Label;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class Loot;
class LootParameters;
} // namespace Vellgate::Economy
namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
class MovingIcon;
class SetGraphicColor;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Presentation {

class OnScreenRewardCelebration : public Engine::Behaviour {
public:
    static constexpr float FlightScale = 1.3f;

    OnScreenRewardCelebration() = default;
    // A copy (an instantiated template) takes the designer data only.
    OnScreenRewardCelebration(const OnScreenRewardCelebration& other);

    // Designer data.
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
    Core::BaseLayout* _rewardCountLayouter = nullptr;
    Engine::CanvasGroup* _rewardCanvasGroup = nullptr;
    float _rewardCanvasFadeTime = 1.0f;
    Engine::AnimationCurve _rewardCanvasFadeCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _rewardDisplayDuration = 2.0f;
    Core::SetGraphicColor* _rewardAmountColorSetter = nullptr;
    Core::ColorAsset* _normalRewardAmountColor = nullptr;
    Core::ColorAsset* _modifiedRewardAmountColor = nullptr;

    // Starts the celebration of loot from the rectangle start. With
    // useSprite the flying icon is overrideSprite when given, else the
    // reward's big icon, else its icon; without, the kind's 3D model.
    void Show(const Economy::Loot& loot, Engine::RectTransform* start, std::function<void()> onComplete, bool useSprite,
              std::optional<std::string> overrideSprite = std::nullopt);
    void Dismiss();
    bool isShowing() const;

    // What the running or last celebration remembered of a random reward.
    const Economy::LootParameters* rolledLoot() const { return _rolledLoot; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<OnScreenRewardCelebration>& t);

private:
    Engine::Routine Animate(Engine::RectTransform* start);
    Engine::Routine FadeOut();
    // False when there is no model to show (the caller shows the sprite).
    bool Set3DModel(const Economy::LootParameters& kind, bool forCell);

    Engine::RoutineHandle _animationRoutine;
    Engine::RoutineHandle _fadeRoutine;
    const Economy::LootParameters* _rolledLoot = nullptr;
    bool _useSprite = false;
    std::function<void()> _onComplete;
};

} // namespace Vellgate::UI::Presentation
