#pragma once
// Presents an already paid currency amount: the general flow's reveal of
// the reward's model (bobbing and swinging), then the amount flies into
// the status bar and counts up there.
//
// From Init to DoEnd the status bar is in manual mode and shows the wallet
// amount of _rewardType minus the reward (set again by DoStart, since an
// earlier flow of the same popup may have counted since). After the
// reveal: the bar switches to PopupWithoutShopButton; once its
// hide-and-show has finished the moving icon flies from _movingIconSource
// to the label's icon at _movingIconSpeed (skipped without an icon); the
// label bounces; 0.1 s later it shows the wallet amount; 1 s later the bar
// goes to None. DoEnd (also after a tap mid-flight) shows the wallet
// amount, sets None and leaves manual mode, so the bar is never left in
// manual mode. The flow pays nothing.
//
// Fails: a reward that is not a currency reward of _rewardType (or a
// template without _rewardType) is an InvalidDataError from Init before
// the bar is touched; the popup logs it and drops the flow.

#include "engine/reflect/Provider.h"
#include "onboarding/celebrations/GeneralCelebrationFlow.h"
#include "onboarding/celebrations/RewardModelTweens.h"
#include "ui/core/tweens/UIPositionYTween.h"
#include "ui/core/tweens/UIRotationTween.h"

namespace Engine {
class RectTransform;
}

namespace Vellgate::Economy {
class CurrencyParameters;
class IWallet;
} // namespace Vellgate::Economy

namespace Vellgate::UI::Core {
class MovingIcon;
}

namespace Vellgate::Onboarding {

class CurrencyCelebrationFlow : public GeneralCelebrationFlow {
public:
    static constexpr float DefaultMovingIconSpeed = 2.5f;
    static constexpr float BounceWait = 0.1f;
    static constexpr float CountUpWait = 1.0f;

    CurrencyCelebrationFlow();
    CurrencyCelebrationFlow(const CurrencyCelebrationFlow& other);
    ~CurrencyCelebrationFlow() override;

    // Designer data.
    UI::Core::MovingIcon* _movingIcon = nullptr;
    Engine::RectTransform* _movingIconSource = nullptr;
    float _movingIconSpeed = DefaultMovingIconSpeed;
    Economy::CurrencyParameters* _rewardType = nullptr;
    UI::Core::Tweens::UIPositionYTween _smallPositionTween;
    UI::Core::Tweens::UIRotationTween _rotationTween;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    bool ShouldShow(const PresentationObject&) override { return true; }
    void DoStart() override;
    void DoEnd() override;

    // The wallet amount read at Init, the reward included.
    int currencyAmount() const { return _currencyAmount; }
    bool modelTweensRunning() const { return _modelTweens.running(); }

    // The wallet every instance reads; the composition root calls it once
    // at start-up.
    static void InitializeType(Engine::Provider<Economy::IWallet> wallet);
    static void ResetForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<CurrencyCelebrationFlow>& t);

protected:
    Engine::Routine PostFlowAnimation() override;

private:
    void CheckReward(const PresentationObject* payload) const;
    void ShowAmountBeforeReward();

    int _currencyAmount = 0;
    int _rewardAmount = 0;
    bool _holdsStatusBar = false;
    RewardModelTweens _modelTweens;
};

} // namespace Vellgate::Onboarding
