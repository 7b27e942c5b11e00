#pragma once
// Plays a passed milestone's reward in the HUD (the normal-run HUD makes
// one when loaded): the banner slides up and fades in, its glow widens and
// narrows, the reward's icon flies into the HUD (a vault into the vault
// display, which slides in for it; coins and coin bags into the coin
// counter; other rewards do not fly), the reward is paid, the coin counter
// pulses for an in-run currency, and the banner collapses. Each phase
// counts its own scaled frame time; while paused every phase holds without
// sampling. One animation runs at a time, on the global routine runner.
//
// The reward is paid exactly once for every animation started: when the
// collapse begins, or at the end when the collapse has no length, or by
// Stop when the animation had not got there; Cancel (its banner hidden by
// the UI system, as when a popup's close drops the feedback queue) pays
// nothing and leaves the reward to the run's settling. The payout is the banner's
// credited ledger action (see MilestoneIngameFeedbackReferences), so a run
// that settles first pays it there and the later call does nothing. After a
// vault the display hides vaultDisplayHideDelay seconds of real time after
// the banner's end.
//
// The reward kinds come from the class's classifier (InitializeType, bound
// where the loot kinds are known); without one every reward is "other".
// Nothing here throws.

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "hideout/upgrades/VaultType.h"
#include "ui/run/IMilestoneFeedbackAnimator.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class RectTransform;
}

namespace Vellgate::Economy {
class LootParameters;
}

namespace Vellgate::UI::Core {
class IUISound;
class MilestoneIngameFeedbackReferences;
class VerticalLayout;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Run {

class VaultDisplay;

class MilestoneFeedbackAnimator final : public IMilestoneFeedbackAnimator {
public:
    // What the animation needs to know of a reward.
    struct LootKind {
        enum class Kind { Other, Vault, Coins, OtherInRunCurrency };
        Kind kind = Kind::Other;
        Hideout::Upgrades::VaultType vaultType{};
        // The vault loot's icon, set on the flying icon.
        std::string vaultIcon;
        // The loot kind says its amount was raised (shown in the modified colour).
        bool isModified = false;
    };
    using LootClassifier = std::function<LootKind(const Economy::LootParameters*)>;

    static void InitializeType(LootClassifier classifier);
    static void ResetForTests();
    static LootKind Classify(const Economy::LootParameters* loot);

    MilestoneFeedbackAnimator(VaultDisplay* vaultDisplay, Core::VerticalLayout* counterLayout,
                              Engine::RectTransform* currencyTargetRect, std::function<void()> playCoinsFlash);
    ~MilestoneFeedbackAnimator() override;

    void Start(Core::MilestoneIngameFeedbackReferences& references, const IMilestoneFeedbackSettings& settings,
               std::function<void()> finished) override;
    void Stop() override;
    void Pause() override { _animationPaused = true; }
    void Resume() override { _animationPaused = false; }
    // Ends the animation playing this banner at once: the banner collapsed
    // and hidden, a flying icon stopped, a shown vault display hidden after
    // its delay, and nothing paid.
    void Cancel(const Core::MilestoneIngameFeedbackReferences& references) override;

    void ShowVaultDisplay(Hideout::Upgrades::VaultType type);
    void HideVaultDisplay();
    Engine::RectTransform* GetTargetTransformForLoot(const Economy::LootParameters* loot) const;
    bool isAnimating() const { return static_cast<bool>(_routine); }
    bool isPaused() const { return _animationPaused; }

private:
    struct Timings {
        float slideUp, expand, collapse, collapseOut, vaultHideDelay, iconSpeed;
    };
    struct Sounds {
        std::unique_ptr<Core::IUISound> startVault, addVault, startCoins, addCoins;
    };

    Engine::Routine Animate(Engine::Handle<Core::MilestoneIngameFeedbackReferences> references, Timings timings,
                            std::function<void()> finished);
    Engine::Routine HideVaultDisplayAfter(float seconds);
    Engine::Routine WaitUnpausedFrame();
    void PayOnce();
    void CreateSounds(const Core::MilestoneIngameFeedbackReferences& references);
    static void Play(const std::unique_ptr<Core::IUISound>& sound);

    Engine::Handle<VaultDisplay> _vaultDisplay;
    Engine::Handle<Core::VerticalLayout> _counterLayout;
    Engine::Handle<Engine::RectTransform> _currencyTargetRect;
    std::function<void()> _playCoinsFlash;
    Sounds _sounds;
    bool _soundsMade = false;
    Engine::RoutineHandle _routine;
    Engine::RoutineHandle _hideRoutine;
    bool _animationPaused = false;
    // The running animation's payout, until it has run.
    std::function<void()> _pendingPayout;
    // The banner the running animation plays.
    Engine::Handle<Core::MilestoneIngameFeedbackReferences> _playing;
    float _vaultHideDelay = 0.0f;
    bool _playingVault = false;
};

} // namespace Vellgate::UI::Run
