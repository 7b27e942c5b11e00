/*
 * Holds two reveal flows built from the base's reveal, tap and model helpers. Both fill their
 * texts and shrink their parts to zero in Init, then grow the parts one after another in Flow and
 * wait for a tap. The journey flow puts its model up in Init, the character flow only when Flow
 * begins.
 */
#include "onboarding/celebrations/PlayersJourneyUnlockCelebrationFlow.h"

#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "onboarding/celebrations/CelebrationTexts.h"
#include "ui/core/BaseLayout.h"
#include "ui/presentation/RenderedImage.h"

namespace Vellgate::Onboarding {

namespace {

void SetUnlockType(const UI::Core::LabelLocalization& label) {
    if (label.textLabel) label.textLabel->setText(CelebrationTexts::Get(label.stringID.key().c_str()));
}

// Gives null when any link of the chain is missing, so callers test one pointer. A result other
// than null also proves that payload and reward exist, which Init relies on when it asks the
// reward for its description.
const Economy::LootParameters* KindOf(const PresentationObject* payload) {
    return payload && payload->reward ? payload->reward->parameters() : nullptr;
}

} // namespace

void PlayersJourneyUnlockCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    AbstractCelebrationFlowBase::Init(std::move(payload));
    // The parameter has been moved from, so the payload is read from the base's member from here
    // on.
    const Economy::LootParameters* kind = KindOf(_payload.get());
    if (_headlineText) _headlineText->setText(kind ? kind->GetName(false) : std::string());
    // A missing kind or description gives an empty text, so nothing of an earlier reward stays on
    // the label.
    if (_flavorText)
        _flavorText->setText(kind ? _payload->reward->GetDescriptionForUnlocked().value_or(std::string())
                                  : std::string());
    // Comes after the texts are set, so that the alignment works with the new flavour text.
    if (_flavorLayout) _flavorLayout->Align();
    SetUnlockType(_unlockTypeText);
    // Tests the reward and not its kind: without a kind ShowRewardModel falls back on the big icon
    // and returns null, which PlayBigCelebration accepts.
    if (_payload && _payload->reward) PlayBigCelebration(ShowRewardModel(*_payload->reward));
    ResetReveal({_headlineText, _flavorText, _renderedImage});
}

Engine::Routine PlayersJourneyUnlockCelebrationFlow::Flow() {
    co_yield Engine::WaitForSeconds(RevealDelay);
    co_yield RevealPart(_headlineText);
    co_yield RevealPart(_flavorText);
    co_yield RevealPart(_renderedImage);
    _canTap = true;
    co_yield WaitForTapAndClear();
}

void PlayersJourneyUnlockCelebrationFlow::OnCloned(const Engine::CloneMap& map) {
    RevealCelebrationFlowBase::OnCloned(map);
    _unlockTypeText.OnCloned(map);
    _flavorLayout = map.Map(_flavorLayout);
}

void PlayersJourneyUnlockCelebrationFlow::Reflect(Engine::TypeBuilder<PlayersJourneyUnlockCelebrationFlow>& t) {
    t.Name("PlayersJourneyUnlockCelebrationFlow")
        .Base<RevealCelebrationFlowBase>()
        .Field("_unlockTypeText", &PlayersJourneyUnlockCelebrationFlow::_unlockTypeText)
        .Field("_flavorLayout", &PlayersJourneyUnlockCelebrationFlow::_flavorLayout);
}

void DailySurpriseCharacterCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    AbstractCelebrationFlowBase::Init(std::move(payload));
    const Economy::LootParameters* kind = KindOf(_payload.get());
    if (_headlineText) _headlineText->setText(kind ? kind->GetName(false) : std::string());
    SetUnlockType(_unlockTypeText);
    ResetReveal({_headlineText, _renderedImage});
}

Engine::Routine DailySurpriseCharacterCelebrationFlow::Flow() {
    // Looked up again, since Init kept the kind only in a local variable.
    const Economy::LootParameters* kind = KindOf(_payload.get());
    // Init has left the rendered image at zero scale, so the model is put up unseen and appears
    // when its part is revealed. A kind without a template shows no icon instead.
    if (kind && kind->uiTemplate()) PlayBigCelebration(ShowModel(*kind->uiTemplate(), &kind->uiTemplateTransform()));
    co_yield Engine::WaitForSeconds(RevealDelay);
    co_yield RevealPart(_headlineText);
    co_yield RevealPart(_renderedImage);
    // No start sequence runs in this flow, so this line is what lets taps count; without it the
    // wait below would not end.
    _canTap = true;
    co_yield WaitForTapAndClear();
}

void DailySurpriseCharacterCelebrationFlow::OnCloned(const Engine::CloneMap& map) {
    RevealCelebrationFlowBase::OnCloned(map);
    _unlockTypeText.OnCloned(map);
}

void DailySurpriseCharacterCelebrationFlow::Reflect(Engine::TypeBuilder<DailySurpriseCharacterCelebrationFlow>& t) {
    t.Name("DailySurpriseCharacterCelebrationFlow")
        .Base<RevealCelebrationFlowBase>()
        .Field("_unlockTypeText", &DailySurpriseCharacterCelebrationFlow::_unlockTypeText);
}

} // namespace Vellgate::Onboarding
