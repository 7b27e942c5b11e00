#pragma once
// Celebrates an opened vault: the entry's reward is the vault (vault loot,
// amount 1), its sub rewards the content the opener rolled and paid.
//
// Init: the general flow's Init, an availability check of the ad system,
// the ad button hidden and labelled "VaultCelebrationAdButton", the video
// source "{vault type}ExtraReward", the counter at the number of sub
// rewards. With content the closed vault wiggles from 1.5 s on (the
// rattle, the model's tap flag on for 0.5 s, off for 0.5 s, for ever);
// without it the subtitle reads _collectedKey and one tap ends the flow.
//
// The content animation opens the vault 0.2 s in, waits until the model
// reports open, then reveals one reward per tap (DelayedSpawn: the star
// effect, after 0.08 s the amount and name, 0.25 s later both fading in
// over 0.2 s; hiding the reward stops it), a tap being taken from
// 0.2 s after each reveal on (earlier taps are lost), the counter showing
// what is left, and builds the overview: reward boxes three on top for
// more than four boxes, two for exactly four, all below four (the ad box
// counts as one when a video is available now), the rest below; box i
// scales in after 0.2 + 0.3 i s, the ad button after 0.2 + 0.3 n s. A
// further tap ends the flow.
//
// The video's extra reward is paid at most once per flow: the ad button
// is disabled from the press until the ad system answers; only the first
// "shown" answer reveals (the ad box pays at its effect's apex through the
// vault service, which writes the save); "not shown" enables it again;
// later answers are dropped.
//
// The ad button is bound to AdButtonClicked.
//
// Faults: an entry whose reward is not vault loot is an ArgumentError
// ("Invalid Reward") from Init; a model without VaultAnimationController
// logs "Vault Animation Controller not found" and counts as open at once,
// the flow going on without the model's calls.

#include "engine/reflect/Provider.h"
#include "localization/StringIDKey.h"
#include "onboarding/celebrations/GeneralCelebrationFlow.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class Transform;
class Tween;
} // namespace Engine

namespace Vellgate::Crew {
class IBonusEffectService;
}
namespace Vellgate::Hideout {
class VaultAnimationController;
namespace Vaults {
class VaultService;
}
} // namespace Vellgate::Hideout
namespace Vellgate::Shop {
class IAdSystem;
}
namespace Vellgate::UI::Core {
class IUISound;
}
namespace Vellgate::UI::Presentation {
class AdRewardBox;
class RewardBox;
} // namespace Vellgate::UI::Presentation

namespace Vellgate::Onboarding {

class VaultCelebrationFlow final : public GeneralCelebrationFlow {
public:
    static constexpr float WiggleDelay = 1.5f;
    static constexpr float WiggleHalf = 0.5f;
    static constexpr float OpenDelay = 0.2f;
    static constexpr float ShortWait = 0.2f;
    static constexpr float DelayPerBox = 0.3f;
    static constexpr float SpawnDelay = 0.08f;
    static constexpr float SpawnRevealDelay = 0.25f;
    static constexpr float SpawnFade = 0.2f;
    static constexpr const char* AdButtonKey = "VaultCelebrationAdButton";

    VaultCelebrationFlow();
    VaultCelebrationFlow(const VaultCelebrationFlow& other);
    ~VaultCelebrationFlow() override;

    // Designer data.
    Engine::CanvasGroup* _headerGroup = nullptr;
    Engine::Transform* _vaultRenderedImageTransform = nullptr;
    Engine::Transform* _vaultRenderedImageDefaultTarget = nullptr;
    Engine::Transform* _vaultRenderedImageBottomTarget = nullptr;
    Engine::Image* _vaultGlow = nullptr;
    float _vaultGlowAlpha = 1.0f;
    Engine::CanvasGroup* _singleRewardCanvasGroup = nullptr;
    Engine::Label* _singleRewardAmountLabel = nullptr;
    Engine::Label* _singleRewardNameLabel = nullptr;
    Engine::CanvasGroup* _singleRewardNameGroup = nullptr;
    Engine::Label* _rewardsLeftLabel = nullptr;
    Engine::CanvasGroup* _rewardsLeftGroup = nullptr;
    Engine::CanvasGroup* _rewardGroup = nullptr;
    Engine::Transform* _topRewardLayout = nullptr;
    Engine::Transform* _bottomRewardLayout = nullptr;
    UI::Presentation::RewardBox* _rewardBoxTemplate = nullptr;
    UI::Presentation::AdRewardBox* _adRewardBoxTemplate = nullptr;
    Engine::Button* _adButton = nullptr;
    Engine::Transform* _adButtonIcon = nullptr;
    Engine::Label* _adButtonLabel = nullptr;
    std::string _rattleAudio;
    std::string _unlockOpenAudio;
    std::string _lootEmergeAudio;
    std::string _overviewAudio;
    Localization::StringIDKey _collectedKey;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    void DoEnd() override;
    // Bound to the ad button.
    void AdButtonClicked();
    // The vault glow at _vaultGlowAlpha (a template may bind it).
    void SetVaultGlowAlpha();

    const std::string& adButtonVideoSource() const { return _adButtonVideoSource; }
    std::optional<int> rewardsLeft() const { return _rewardsLeft; }
    Hideout::VaultAnimationController* vaultAnimationController() const { return _vaultAnimationController; }
    UI::Presentation::AdRewardBox* adRewardBox() const { return _adRewardBoxInstance; }
    const std::vector<UI::Presentation::RewardBox*>& rewardBoxes() const { return _rewardBoxes; }
    bool adRequestPending() const { return _adPending; }

    static void InitializeType(Engine::Provider<Shop::IAdSystem> adSystem,
                               Engine::Provider<Hideout::Vaults::VaultService> vaultService,
                               Engine::Provider<Crew::IBonusEffectService> bonusEffectService);
    static void ResetForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<VaultCelebrationFlow>& t);

protected:
    void Awake() override;
    Engine::Routine ContentAnimation() override;

private:
    bool IsVaultOpen() const;
    void StartWiggle();
    void KillWiggle();
    void OpenVault();
    void ShowReward(std::shared_ptr<const Economy::Loot> reward);
    void HideReward();
    Engine::Routine DelayedSpawn(std::shared_ptr<const Economy::Loot> reward);
    void SetCounter(int value);
    Engine::Routine ShowAllRewards();
    void OnVideoAnswer(bool shown);
    bool VaultRewardBonusActive() const;

    std::string _adButtonVideoSource;
    std::optional<int> _rewardsLeft;
    Hideout::VaultAnimationController* _vaultAnimationController = nullptr;
    std::vector<UI::Presentation::RewardBox*> _rewardBoxes;
    Engine::RoutineHandle _delayedSpawnRoutine;
    UI::Presentation::AdRewardBox* _adRewardBoxInstance = nullptr;
    std::shared_ptr<Engine::Tween> _wiggle;
    bool _wiggleTapOn = false;
    float _wigglePhase = -1.0f;
    bool _adPending = false;
    bool _adRevealed = false;
    unsigned _adRequest = 0;
    std::unique_ptr<UI::Core::IUISound> _rattleAudioInstance;
    std::unique_ptr<UI::Core::IUISound> _unlockOpenAudioInstance;
    std::unique_ptr<UI::Core::IUISound> _lootEmergeAudioInstance;
    std::unique_ptr<UI::Core::IUISound> _overviewAudioInstance;
    Engine::Subscription _adPressed;
};

} // namespace Vellgate::Onboarding
