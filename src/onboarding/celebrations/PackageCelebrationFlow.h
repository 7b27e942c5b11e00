#pragma once
// Reveals one package reward: headline and flavour from the kind's texts,
// the reward's model (its big celebration when it carries a model
// animator, else spinning and bobbing) or, without a UI template, its big
// icon; _overridePayloadTemplate shows _overrideTemplateTransformSetup's
// model instead. Flow: 0.3 s, then the headline, the flavour and the
// picture (image or model) grow in one after another, then FlowAdditions,
// then the first counted tap clears the model and ends it.
//
// Kinds: KeysPackageCelebrationFlow (the keys text and an amount block:
// the stats group off, the amount with the reward's big icon in a layout
// grown in as the additions), EnergyCapacityCelebrationFlow (the
// capacity before and after the reward, read after the opener paid it),
// XpMultiplierCelebrationFlow (the amount followed by "%"),
// BonusXpCelebrationFlow (two plain texts).

#include "engine/reflect/Provider.h"
#include "localization/StringIDKey.h"
#include "onboarding/celebrations/RevealCelebrationFlowBase.h"
#include "ui/core/tweens/UIPositionYTween.h"
#include "ui/core/tweens/UIRotationTween.h"
#include "ui/presentation/TemplateTransformSetup.h"

#include <string>

namespace Vellgate::Economy {
class IEnergyAmounts;
}

namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::Onboarding {

class PackageCelebrationFlow : public RevealCelebrationFlowBase {
public:
    PackageCelebrationFlow();
    PackageCelebrationFlow(const PackageCelebrationFlow& other);
    ~PackageCelebrationFlow() override;

    // Designer data.
    UI::Core::Tweens::UIRotationTween _rotationTween;
    UI::Core::Tweens::UIPositionYTween _bobbingTween;
    bool _overridePayloadTemplate = false;
    UI::Presentation::TemplateTransformSetup _overrideTemplateTransformSetup;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    Engine::Routine Flow() override;

    virtual std::string getHeadline() const = 0;
    virtual std::string getFlavorText() const = 0;

    static void Reflect(Engine::TypeBuilder<PackageCelebrationFlow>& t);

protected:
    virtual void SetupOverrideLoot();
    virtual void SetupPayloadLoot(const Economy::Loot& reward);
    virtual Engine::Routine FlowAdditions();
    // The reward's amount; 0 without a reward.
    int rewardAmount() const;

private:
    // Its big celebration, else the spin and the bob.
    void Animate(Engine::SceneObject* instance);
};

class KeysPackageCelebrationFlow final : public PackageCelebrationFlow {
public:
    Localization::StringIDKey _keysIdKey;
    Engine::Label* _amountLabel = nullptr;
    Engine::Image* _rewardIcon = nullptr;
    UI::Core::BaseLayout* _rewardContainer = nullptr;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    std::string getHeadline() const override;
    std::string getFlavorText() const override { return {}; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<KeysPackageCelebrationFlow>& t);

protected:
    Engine::Routine FlowAdditions() override;
};

class EnergyCapacityCelebrationFlow final : public PackageCelebrationFlow {
public:
    Localization::StringIDKey _moreEnergyIdKey;
    Localization::StringIDKey _moreEnergyDescriptionFormatIdKey;

    std::string getHeadline() const override;
    // {0}: the maximum before the reward, {1}: the maximum now.
    std::string getFlavorText() const override;

    static void InitializeType(Engine::Provider<Economy::IEnergyAmounts> energyServiceProvider);
    static void ResetForTests();
    static void Reflect(Engine::TypeBuilder<EnergyCapacityCelebrationFlow>& t);
};

class XpMultiplierCelebrationFlow final : public PackageCelebrationFlow {
public:
    Localization::StringIDKey _xpMultiplierIdKey;
    Localization::StringIDKey _xpMultiplierDescriptionFormatIdKey;

    std::string getHeadline() const override;
    std::string getFlavorText() const override;

    static void Reflect(Engine::TypeBuilder<XpMultiplierCelebrationFlow>& t);
};

class BonusXpCelebrationFlow final : public PackageCelebrationFlow {
public:
    Localization::StringIDKey _xpBonusIdKey;
    Localization::StringIDKey _xpBonusDescriptionIdKey;

    std::string getHeadline() const override;
    std::string getFlavorText() const override;

    static void Reflect(Engine::TypeBuilder<BonusXpCelebrationFlow>& t);
};

} // namespace Vellgate::Onboarding
