/*
 * Runs the reveal shared by the package rewards and supplies the texts and extras of each kind.
 * The base Init stores the payload, asks the derived class for its headline and flavour through
 * virtual calls, and sets up the model; Flow then grows the parts in and waits for the tap.
 * Derived kinds mostly just override the two text getters, while the keys kind also extends Init
 * and fills the FlowAdditions step. The energy kind reads its figures from a provider shared by
 * the whole process, which InitializeType sets.
 */
#include "onboarding/celebrations/PackageCelebrationFlow.h"

#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "economy/records/IEnergyAmounts.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "onboarding/celebrations/CelebrationTexts.h"
#include "ui/core/BaseLayout.h"
#include "ui/presentation/RenderedImage.h"

namespace Vellgate::Onboarding {

namespace {

// A function-local static is built on first use, so it doesn't depend on initialization order
// between source files. It is returned by reference so that InitializeType and ResetForTests can
// replace it.
Engine::Provider<Economy::IEnergyAmounts>& EnergyService() {
    static Engine::Provider<Economy::IEnergyAmounts> provider;
    return provider;
}

std::string Text(const Localization::StringIDKey& key) { return CelebrationTexts::Get(key.key().c_str()); }

} // namespace

PackageCelebrationFlow::PackageCelebrationFlow() = default;

// Lists each designer field by hand; one that is added to the class but not here would have its
// default value in every copy.
PackageCelebrationFlow::PackageCelebrationFlow(const PackageCelebrationFlow& other)
    : RevealCelebrationFlowBase(other), _rotationTween(other._rotationTween), _bobbingTween(other._bobbingTween),
      _overridePayloadTemplate(other._overridePayloadTemplate),
      _overrideTemplateTransformSetup(other._overrideTemplateTransformSetup.Clone()) {}

PackageCelebrationFlow::~PackageCelebrationFlow() = default;

int PackageCelebrationFlow::rewardAmount() const {
    return _payload && _payload->reward ? _payload->reward->amount() : 0;
}

// The base Init goes first because the text getters below may call rewardAmount, which reads
// _payload. Called earlier, they would use the previous payload or none.
void PackageCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    AbstractCelebrationFlowBase::Init(std::move(payload));
    if (_headlineText) _headlineText->setText(getHeadline());
    if (_flavorText) _flavorText->setText(getFlavorText());
    KillModelTweens();
    if (_overridePayloadTemplate) SetupOverrideLoot();
    else if (_payload && _payload->reward) SetupPayloadLoot(*_payload->reward);
    // Both picture parts are reset because the choice between them is made later, in Flow.
    ResetReveal({_headlineText, _flavorText, _renderedImage, _image});
}

void PackageCelebrationFlow::Animate(Engine::SceneObject* instance) {
    // A null instance means there is no model to move. When the big celebration plays, neither the
    // spin nor the bob is started, so they don't compete with it.
    if (!instance || PlayBigCelebration(instance)) return;
    Spin(instance, _rotationTween);
    KeepTween(_bobbingTween.Animate(instance->transform()));
}

void PackageCelebrationFlow::SetupOverrideLoot() { Animate(ShowOverrideModel(_overrideTemplateTransformSetup)); }

void PackageCelebrationFlow::SetupPayloadLoot(const Economy::Loot& reward) { Animate(ShowRewardModel(reward)); }

// The default adds nothing and finishes at once, which lets Flow yield it without asking whether
// the kind has additions.
Engine::Routine PackageCelebrationFlow::FlowAdditions() { co_return; }

Engine::Routine PackageCelebrationFlow::Flow() {
    co_yield Engine::WaitForSeconds(RevealDelay);
    co_yield RevealPart(_headlineText);
    co_yield RevealPart(_flavorText);
    // The choice is made when the picture is due, from whether _image is enabled at that moment; a
    // missing or disabled image leads to the model's picture.
    if (_image && _image->enabled()) co_yield RevealPart(_image);
    else co_yield RevealPart(_renderedImage);
    co_yield FlowAdditions();
    co_yield WaitForTapAndClear();
}

void PackageCelebrationFlow::Reflect(Engine::TypeBuilder<PackageCelebrationFlow>& t) {
    using F = PackageCelebrationFlow;
    t.Name("PackageCelebrationFlow")
        .Base<RevealCelebrationFlowBase>()
        .Field("_rotationTween", &F::_rotationTween)
        .Field("_bobbingTween", &F::_bobbingTween)
        .Field("_overridePayloadTemplate", &F::_overridePayloadTemplate)
        .Field("_overrideTemplateTransformSetup", &F::_overrideTemplateTransformSetup);
}

// Extends the base set-up, which has to run first so that _payload is in place for the amount and
// the icon. Without a reward the label reads 0 and the icon keeps its sprite.
void KeysPackageCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    PackageCelebrationFlow::Init(std::move(payload));
    if (_statsGroup && _statsGroup->sceneObject()) _statsGroup->sceneObject()->SetActive(false);
    if (_amountLabel) _amountLabel->setText(Engine::Format("{0}", rewardAmount()));
    if (_rewardIcon && _payload && _payload->reward) {
        const std::string big = _payload->reward->iconBig();
        // Falls back to the ordinary icon when the reward names no big one.
        _rewardIcon->setSprite(big.empty() ? _payload->reward->icon() : big);
    }
    if (_rewardContainer) {
        // The layout is aligned once the label and sprite have their new content, and while it
        // still has its normal scale. It is then hidden at zero scale until FlowAdditions grows it
        // in.
        _rewardContainer->Align();
        _rewardContainer->transform()->setLocalScale(Engine::Vector3(0.0f));
    }
}

std::string KeysPackageCelebrationFlow::getHeadline() const { return Text(_keysIdKey); }

Engine::Routine KeysPackageCelebrationFlow::FlowAdditions() { co_yield RevealPart(_rewardContainer); }

// The copied pointers still refer to the source's objects; each is exchanged for its counterpart
// from the clone map. A new reference field needs a line here too.
void KeysPackageCelebrationFlow::OnCloned(const Engine::CloneMap& map) {
    PackageCelebrationFlow::OnCloned(map);
    _amountLabel = map.Map(_amountLabel);
    _rewardIcon = map.Map(_rewardIcon);
    _rewardContainer = map.Map(_rewardContainer);
}

void KeysPackageCelebrationFlow::Reflect(Engine::TypeBuilder<KeysPackageCelebrationFlow>& t) {
    t.Name("KeysPackageCelebrationFlow")
        .Base<PackageCelebrationFlow>()
        .Field("_keysIdKey", &KeysPackageCelebrationFlow::_keysIdKey)
        .Field("_amountLabel", &KeysPackageCelebrationFlow::_amountLabel)
        .Field("_rewardIcon", &KeysPackageCelebrationFlow::_rewardIcon)
        .Field("_rewardContainer", &KeysPackageCelebrationFlow::_rewardContainer);
}

std::string EnergyCapacityCelebrationFlow::getHeadline() const { return Text(_moreEnergyIdKey); }

std::string EnergyCapacityCelebrationFlow::getFlavorText() const {
    // Asked at each use and not kept; the opener paid the reward before.
    const std::shared_ptr<Economy::IEnergyAmounts> energy = EnergyService() ? EnergyService()() : nullptr;
    // Without a provider or service the maximum counts as 0. The service's figure already includes
    // the reward, so the old maximum is found by subtraction: with 120 now and a reward of 20, the
    // text receives 100 and 120.
    const int maximum = energy ? energy->maxEnergyAmount() : 0;
    return Engine::Format(Text(_moreEnergyDescriptionFormatIdKey), maximum - rewardAmount(), maximum);
}

// Replaces the provider for all instances; texts already set on a label don't change until the
// next Init.
void EnergyCapacityCelebrationFlow::InitializeType(Engine::Provider<Economy::IEnergyAmounts> energyServiceProvider) {
    EnergyService() = std::move(energyServiceProvider);
}

// With the provider emptied, getFlavorText takes its path without a service.
void EnergyCapacityCelebrationFlow::ResetForTests() { EnergyService() = nullptr; }

void EnergyCapacityCelebrationFlow::Reflect(Engine::TypeBuilder<EnergyCapacityCelebrationFlow>& t) {
    t.Name("EnergyCapacityCelebrationFlow")
        .Base<PackageCelebrationFlow>()
        .Field("_moreEnergyIdKey", &EnergyCapacityCelebrationFlow::_moreEnergyIdKey)
        .Field("_moreEnergyDescriptionFormatIdKey", &EnergyCapacityCelebrationFlow::_moreEnergyDescriptionFormatIdKey)
        .Method("InitializeType", &EnergyCapacityCelebrationFlow::InitializeType);
}

std::string XpMultiplierCelebrationFlow::getHeadline() const { return Text(_xpMultiplierIdKey); }

std::string XpMultiplierCelebrationFlow::getFlavorText() const {
    // The percent sign is part of the argument: an amount of 50 is passed as "50%", so the
    // localized text needs only the placeholder.
    return Engine::Format(Text(_xpMultiplierDescriptionFormatIdKey), std::to_string(rewardAmount()) + "%");
}

void XpMultiplierCelebrationFlow::Reflect(Engine::TypeBuilder<XpMultiplierCelebrationFlow>& t) {
    t.Name("XpMultiplierCelebrationFlow")
        .Base<PackageCelebrationFlow>()
        .Field("_xpMultiplierIdKey", &XpMultiplierCelebrationFlow::_xpMultiplierIdKey)
        .Field("_xpMultiplierDescriptionFormatIdKey",
               &XpMultiplierCelebrationFlow::_xpMultiplierDescriptionFormatIdKey);
}

std::string BonusXpCelebrationFlow::getHeadline() const { return Text(_xpBonusIdKey); }
// Takes no figure from the reward, so the text is the same for each amount.
std::string BonusXpCelebrationFlow::getFlavorText() const { return Text(_xpBonusDescriptionIdKey); }

void BonusXpCelebrationFlow::Reflect(Engine::TypeBuilder<BonusXpCelebrationFlow>& t) {
    t.Name("BonusXpCelebrationFlow")
        .Base<PackageCelebrationFlow>()
        .Field("_xpBonusIdKey", &BonusXpCelebrationFlow::_xpBonusIdKey)
        .Field("_xpBonusDescriptionIdKey", &BonusXpCelebrationFlow::_xpBonusDescriptionIdKey);
}

} // namespace Vellgate::Onboarding
