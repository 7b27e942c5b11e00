#pragma once
// The HUD widget that turns a picked-up coin bag into coins: the amount
// rises above the coin counter, a coin flies into the counter's icon, the
// bag's coins are paid into the run when it lands, and the counter pulses
// and flashes. Pickups are not queued: each starts its own sequence at
// once; a second bag during a sequence moves the shared amount element
// back to its start and restarts the coin's flight, and every sequence
// pays its own amount exactly once. The sequence and the pulse run on the
// widget's object (they stop when it is deactivated, and what was not paid
// stays with the run, which settles it), the flight on the global runner,
// all on the engine's scaled frame time (a paused run does not stop them).
//
// The coins are paid through the payout Init keeps (the run's own: the UI
// lies below the run); a sequence keeps the payout of the run it started
// in, so a late landing never pays into the next run.
//
// PlayCoinsFlash starts a further pulse without stopping one that runs.
// A collapse duration of 0 or less skips the collapse and its pulse.
//
// Fails: never throws; a missing reference skips what it would show.

#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"

#include <functional>

namespace Engine {
class CanvasGroup;
class CloneMap;
class Image;
class Label;
class ParticleSystem;
class RectTransform;
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
class MovingIcon;
class SetGraphicColor;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Run {

class CoinBagUI : public Engine::Behaviour {
public:
    // Pays the bag's coins into the run's coin count.
    using CoinPayout = std::function<void(int amount)>;

    static constexpr float JumpDuration = 0.1f;
    static constexpr float FlashDuration = 0.1f;
    static constexpr float ScaleDifference = 0.3f;

    CoinBagUI() = default;
    CoinBagUI(const CoinBagUI& other);

    Engine::Image* _currencyIcon = nullptr;
    Engine::Image* _currencyFlashSprite = nullptr;
    Engine::ParticleSystem* _currencyParticleSystem = nullptr;
    float _slideUpDuration = 0.15f;
    float _expandAndCollapseOutDuration = 0.15f;
    Core::MovingIcon* _coinMovingIcon = nullptr;
    Engine::RectTransform* _coinBagTransitionRectTransform = nullptr;
    Engine::CanvasGroup* _coinBagTransitionCanvasGroup = nullptr;
    Engine::RectTransform* _coinBagTransitionScaleGroup = nullptr;
    Engine::RectTransform* _coinBagTransitionMovingIconSource = nullptr;
    Engine::Label* _coinBagTransitionAmountLabel = nullptr;
    Core::BaseLayout* _coinBagTransitionAmountLayout = nullptr;
    float _coinBagTransitionStartHeight = 0.0f;
    float _coinBagTransitionEndHeight = 0.0f;
    float _coinBagTransitionIconMovingSpeed = 2.5f;
    Core::ColorAsset* _amountLabelNormalColor = nullptr;
    Core::ColorAsset* _amountLabelModifiedColor = nullptr;
    Core::SetGraphicColor* _coinBagAmountLabelColorSetter = nullptr;

    // Each time the HUD is shown for a run: keeps that run's payout and
    // hides the amount element (what a cut sequence left visible).
    void Init(CoinPayout payCoins);
    void OnCoinBagPickedUp(int amount, bool isModified);
    void PlayCoinsFlash();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<CoinBagUI>& t);

private:
    Engine::Routine PickupSequence(CoinPayout pay, int amount);
    Engine::Routine Fly();
    Engine::Routine CoinsFlash();
    void SampleRise(float p);
    void SampleCollapse(float p);
    void SetScaleGroupY(float y);
    void Align();

    CoinPayout _payCoins;
};

} // namespace Vellgate::UI::Run
