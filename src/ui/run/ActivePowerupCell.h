#pragma once
// One cell of the HUD's powerup column: the powerup's icon, a bar of the
// time left (time left ÷ duration, to two decimals) whose overlay pulses
// once the time left falls below _pulseEffectDuration, a grey-out while
// the powerup is paused (icon grey 0.5), a scale-and-flash when it starts,
// a bounce-and-flash when it is picked up again, a scale-out when it ends.
// An infinite powerup shows a full bar in the infinite colours and its time
// left in shorthand ("3h+", "12m", "40s") until the time left drops below
// the powerup's duration; from then on it counts down like a timed one.
//
// A duration of 0 or less has no share of time left: the bar is full while
// time is left (an infinite window) and empty once none is, never NaN; the
// cell logs it once.
//
// Fails: never throws; missing designer references are skipped. Content
// loading refuses a cell without its bar.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>

namespace Engine {
class CloneMap;
class Image;
class Label;
class SceneObject;
class Transform;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Hideout::Upgrades {
class Upgrade;
}

namespace Vellgate::Interactables {
class DurationPowerup;
class PowerupIconData;
} // namespace Vellgate::Interactables

namespace Vellgate::UI::Core {
class ColorAsset;
class SetGradientColor;
class UISlider;
namespace Tweens {
class UIBounceAndFlashTween;
class UIColorTween;
class UIScaleTween;
} // namespace Tweens
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Run {

class ActivePowerupCell : public Engine::Behaviour {
public:
    static constexpr const char* InfiniteEffect = "Infinite Powerup Effect";
    static constexpr const char* ExpiryPulse = "Expiry Pulse Effect";
    static constexpr float PausedGrey = 0.5f;

    ActivePowerupCell() = default;
    ActivePowerupCell(const ActivePowerupCell& other);
    ~ActivePowerupCell() override;

    Engine::Image* _icon = nullptr;
    Core::UISlider* _duationSlider = nullptr;
    Engine::Image* _greyout = nullptr;
    Engine::Transform* _scalingRoot = nullptr;
    Engine::Image* _flashOverlay = nullptr;
    Core::SetGradientColor* _sliderGradient = nullptr;
    Engine::SceneObject* _infiniteTimer = nullptr;
    Engine::Label* _infiniteTimerLabel = nullptr;
    Core::Tweens::UIScaleTween* _newPowerupScaleTween = nullptr;
    Core::Tweens::UIColorTween* _newPowerupFlashTween = nullptr;
    Core::Tweens::UIBounceAndFlashTween* _refreshedPowerupTween = nullptr;
    Core::Tweens::UIScaleTween* _powerupEndedScaleOutTween = nullptr;
    Core::ColorAsset* _defaultColorA = nullptr;
    Core::ColorAsset* _defaultColorB = nullptr;
    Core::ColorAsset* _infiniteColorA = nullptr;
    Core::ColorAsset* _infiniteColorB = nullptr;
    float _pulseEffectDuration = 3.0f;
    Engine::Image* _pulseEffectOverlay = nullptr;
    Core::ColorAsset* _pulseEffectColor = nullptr;
    float _pulseMaxAlpha = 0.6f;
    float _pulseMinAlpha = 0.0f;
    float _numberOfPulses = 3.0f;

    bool isActive() const { return _isActive; }
    void SetActive(bool active);
    void StartScaleAndFlash();
    void Setup(const Interactables::PowerupIconData* data, const Hideout::Upgrades::Upgrade* upgrade);
    void Refresh();
    void Resume();
    void Pause();
    void Restart();
    void SetProgress(Interactables::DurationPowerup& powerup, float timeLeft, float duration);
    void SetProgressForInfinite(Interactables::DurationPowerup& powerup, float timeLeft, float duration);
    void EndInfinite(Interactables::DurationPowerup& powerup, float timeLeft, float duration);
    void EnableInfiniteEffect();
    void DisableInfiniteEffect();
    void DisablePulseEffect();
    float PulseCurve(float value) const;

    // Whether the cell follows its powerup's time left as an infinite one.
    bool followsInfinite() const { return _followsInfinite; }
    // Follows the powerup's time left through SetProgress or, infinite,
    // SetProgressForInfinite (one of the two at a time); Unfollow stops.
    void Follow(Interactables::DurationPowerup& powerup, bool infinite);
    void Unfollow();

    // Refuses a cell without its bar (InvalidDataError, content loading).
    static void CheckLoaded(const ActivePowerupCell& cell);
    static constexpr const char* MissingBarMessage = "A powerup cell needs its time-left bar (_duationSlider).";

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ActivePowerupCell>& t);

private:
    void AlignParentLayout();
    void SetBar(float value);

    const Hideout::Upgrades::Upgrade* _upgrade = nullptr;
    const Interactables::PowerupIconData* _powerupIconData = nullptr;
    bool _isActive = false;
    bool _followsInfinite = false;
    bool _loggedZeroDuration = false;
    std::shared_ptr<Engine::Tween> _scaleOutTween;
    std::shared_ptr<Engine::Tween> _currentScaleTween;
    std::shared_ptr<Engine::Tween> _currentFlashTween;
    std::shared_ptr<Engine::Tween> _currentBAFTween;
    Engine::Subscription _timeLeftUpdated;
};

} // namespace Vellgate::UI::Run
