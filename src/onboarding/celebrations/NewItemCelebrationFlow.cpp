/*
 * Fills in the labels and the model of a newly unlocked item's reveal, then runs the reveal as a
 * routine. Init has to come first: it takes the payload, sets the texts, picks the override model
 * or the reward's own, and resets the parts that Flow later grows in. The standard model paths
 * both end in Animate, which chooses between the big celebration and the spin. The blueprint
 * variant replaces just the override path with several spinning copies and inherits the rest.
 */
#include "onboarding/celebrations/NewItemCelebrationFlow.h"

#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "onboarding/celebrations/CelebrationTexts.h"
#include "ui/presentation/RenderedImage.h"

namespace Vellgate::Onboarding {

NewItemCelebrationFlow::NewItemCelebrationFlow() = default;

// A member missing from this list would start at its default in the copy, so a new designer field
// has to be added here as well as in Reflect.
NewItemCelebrationFlow::NewItemCelebrationFlow(const NewItemCelebrationFlow& other)
    : RevealCelebrationFlowBase(other), _rotationTween(other._rotationTween),
      _overridePayloadTemplate(other._overridePayloadTemplate),
      _overrideTemplateTransformSetup(other._overrideTemplateTransformSetup.Clone()),
      _unlockTypeText(other._unlockTypeText), _overrideHeadline(other._overrideHeadline),
      _overrideHeadlineKey(other._overrideHeadlineKey), _overrideFlavorText(other._overrideFlavorText),
      _overrideFlavorTextKey(other._overrideFlavorTextKey) {}

NewItemCelebrationFlow::~NewItemCelebrationFlow() = default;

void NewItemCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    AbstractCelebrationFlowBase::Init(std::move(payload));
    // Both pointers are borrowed and may be null. With no override and no reward the labels are
    // set to an empty string, which also removes text left from an earlier Init.
    const Economy::Loot* reward = _payload ? _payload->reward.get() : nullptr;
    const Economy::LootParameters* kind = reward ? reward->parameters() : nullptr;
    if (_headlineText)
        _headlineText->setText(_overrideHeadline ? CelebrationTexts::Get(_overrideHeadlineKey.key().c_str())
                               : kind            ? kind->GetName(false)
                                                 : std::string());
    if (_flavorText)
        _flavorText->setText(_overrideFlavorText ? CelebrationTexts::Get(_overrideFlavorTextKey.key().c_str())
                             : reward            ? reward->GetDescriptionForUnlocked().value_or(std::string())
                                                 : std::string());
    if (_unlockTypeText.textLabel)
        _unlockTypeText.textLabel->setText(CelebrationTexts::Get(_unlockTypeText.stringID.key().c_str()));
    // Tweens of an earlier model are stopped before the next one is set up, so that they don't run
    // beside the new ones.
    KillModelTweens();
    // The override wins even when the payload carries a reward.
    if (_overridePayloadTemplate) SetupOverrideLoot();
    else if (reward) SetupPayloadLoot(*reward);
    ResetReveal({_headlineText, _flavorText, _renderedImage});
}

// PlayBigCelebration starts the celebration and reports whether it did, so Spin is reached as the
// fallback.
void NewItemCelebrationFlow::Animate(Engine::SceneObject* instance) {
    if (instance && !PlayBigCelebration(instance)) Spin(instance, _rotationTween);
}

void NewItemCelebrationFlow::SetupOverrideLoot() { Animate(ShowOverrideModel(_overrideTemplateTransformSetup)); }

void NewItemCelebrationFlow::SetupPayloadLoot(const Economy::Loot& reward) { Animate(ShowRewardModel(reward)); }

Engine::Routine NewItemCelebrationFlow::Flow() {
    co_yield Engine::WaitForSeconds(RevealDelay);
    co_yield RevealPart(_headlineText);
    co_yield RevealPart(_flavorText);
    co_yield RevealPart(_renderedImage);
    co_yield WaitForTapAndClear();
}

void NewItemCelebrationFlow::OnCloned(const Engine::CloneMap& map) {
    RevealCelebrationFlowBase::OnCloned(map);
    _unlockTypeText.OnCloned(map);
}

void NewItemCelebrationFlow::Reflect(Engine::TypeBuilder<NewItemCelebrationFlow>& t) {
    using F = NewItemCelebrationFlow;
    t.Name("NewItemCelebrationFlow")
        .Base<RevealCelebrationFlowBase>()
        .Field("_rotationTween", &F::_rotationTween)
        .Field("_overridePayloadTemplate", &F::_overridePayloadTemplate)
        .Field("_overrideTemplateTransformSetup", &F::_overrideTemplateTransformSetup)
        .Field("_unlockTypeText", &F::_unlockTypeText)
        .Field("_overrideHeadline", &F::_overrideHeadline)
        .Field("_overrideHeadlineKey", &F::_overrideHeadlineKey)
        .Field("_overrideFlavorText", &F::_overrideFlavorText)
        .Field("_overrideFlavorTextKey", &F::_overrideFlavorTextKey);
}

// Bypasses Animate and calls Spin directly, so the copies spin whatever the template carries.
void NewItemBlueprintCelebrationFlow::SetupOverrideLoot() {
    // The list holds raw pointers to models in _renderedImage, so it is emptied before the image
    // is, and also when the method returns early.
    _copies.clear();
    if (_image) _image->setEnabled(false);
    if (!_renderedImage) return;
    _renderedImage->Clear();
    if (!_overrideTemplateTransformSetup.modelTemplate) return;
    for (const UI::Presentation::TransformSetup& placement : _blueprintTransformSetups) {
        Engine::SceneObject* copy = _renderedImage->InstantiateAndAddObject(
            *_overrideTemplateTransformSetup.modelTemplate, &_overrideTemplateTransformSetup.transformSetup);
        // A failed copy is skipped: three placements with one failure leave two entries, so an
        // index into _copies need not match one into _blueprintTransformSetups.
        if (!copy) continue;
        // Comes after the template's own transform setup, so the placement has the last word, and
        // before the spin starts.
        placement.ApplyTo(*copy->transform());
        Spin(copy, _rotationTween);
        _copies.push_back(copy);
    }
}

void NewItemBlueprintCelebrationFlow::Reflect(Engine::TypeBuilder<NewItemBlueprintCelebrationFlow>& t) {
    t.Name("NewItemBlueprintCelebrationFlow")
        .Base<NewItemCelebrationFlow>()
        .Field("_blueprintTransformSetups", &NewItemBlueprintCelebrationFlow::_blueprintTransformSetups);
}

} // namespace Vellgate::Onboarding
