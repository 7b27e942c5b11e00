/*
 * Shows the best reward a finished mission's team has reached and, on a tap, claims the mission
 * and hands the loot to the celebration popup. Init resets the card for its mission and picks the
 * reward picture. OnClicked then runs in a fixed order: gather the crew, block the slide-ins,
 * claim, build the presentation, close the current popup, celebrate. After the block is set, each
 * way out must lift it, either directly or through the celebration's hidAction.
 */
#include "ui/menu/missions/MissionCardClaim.h"

#include "core/logging/Log.h"
#include "crew/abilities/MissionAbilityCalculation.h"
#include "economy/MissionAssignmentLootParameters.h"
#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Image.h"
#include "hideout/IMissionAssignee.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionAssignmentLoot.h"
#include "hideout/missions/MissionService.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "ui/core/GlowEffect.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"

namespace Vellgate::UI::Menu::Missions {

namespace {

// The log is created at the first call and kept for later ones.
const std::shared_ptr<::Vellgate::Core::Logging::Log>& ClaimLog() {
    static const auto log = ::Vellgate::Core::Logging::Log::Create("MissionCardClaim");
    return log;
}

} // namespace

MissionCardClaim::MissionCardClaim(const MissionCardClaim& o)
    : MissionCard(o), _rewardImage(o._rewardImage),
      _missionAssignmentLootParameters(o._missionAssignmentLootParameters), _fallbackSprite(o._fallbackSprite),
      _glowEffect(o._glowEffect), _missionOnboardingSaveKey(o._missionOnboardingSaveKey),
      _missionOnboardingClaimSaveKey(o._missionOnboardingClaimSaveKey) {}

void MissionCardClaim::Init(std::shared_ptr<Hideout::Missions::MissionAssignment> assignment,
                            const Localization::IStrings* strings, Hideout::Missions::MissionService* missionService,
                            Core::IUISystem* uiSystem) {
    MissionCard::Init(std::move(assignment), strings, missionService, uiSystem);
    // Lets the card claim again after it has been given a new mission.
    _claimed = false;
    RefreshReward();
    if (_glowEffect) _glowEffect->StartGlow();
}

void MissionCardClaim::RefreshReward() {
    if (!_assignment || !_missionService || !_rewardImage) return;
    const int power = _missionService->CalculateAssignment(*_assignment).totalStrength();
    const Economy::Loot* best = nullptr;
    // The last reward within reach wins, so the list is expected in rising order of requirement.
    // With requirements 0, 10 and 20 and a strength of 15, the second is shown; a requirement
    // equal to the strength counts as reached. If none is reached, the fallback sprite is used.
    for (const Hideout::Missions::MissionLoot& reward : _assignment->mission().reward())
        if (reward.powerRequirement() <= power) best = &reward.loot();
    _rewardImage->setSprite(best ? best->icon() : _fallbackSprite);
}

void MissionCardClaim::OnClicked() {
    if (_claimed || !_assignment || !_missionService || !_uiSystem) return;
    // The claim key is completed only together with the mission key; once the mission key is
    // complete, neither is touched here.
    if (_missionOnboardingSaveKey && !_missionOnboardingSaveKey->completed()) {
        _missionOnboardingSaveKey->setCompleted(true);
        if (_missionOnboardingClaimSaveKey) _missionOnboardingClaimSaveKey->setCompleted(true);
    }
    // The crew is gathered before the claim, so the headline does not depend on what claiming does
    // to the assignment's team.
    std::vector<Hideout::IAssignee*> crew;
    for (Hideout::IMissionAssignee* member : _assignment->currentAssignees())
        crew.push_back(member);
    // Blocked before the claim, so that slide-ins do not come between the payment and the
    // celebration.
    _uiSystem->SetSlideInBlocked(true);
    std::vector<Economy::Loot> paid;
    if (!_missionService->TryClaimMission(*_assignment, paid)) {
        _uiSystem->SetSlideInBlocked(false);
        Engine::Console::LogError("Could not claim assignment: " + _assignment->ToString());
        return;
    }
    // Set only after a successful claim: a failed one can be tapped again, while a paid one
    // ignores further taps.
    _claimed = true;
    if (!_missionAssignmentLootParameters) {
        _uiSystem->SetSlideInBlocked(false);
        ClaimLog()->Error("No mission assignment kind to celebrate a claimed mission with");
        return;
    }
    // The headline stands for the mission and carries its crew; the loot actually paid follows as
    // its sub-rewards.
    auto headline = std::make_shared<Hideout::Missions::MissionAssignmentLoot>(_missionAssignmentLootParameters, 1,
                                                                               std::move(crew));
    auto presentation = std::make_shared<Onboarding::PresentationObject>(headline);
    std::vector<std::shared_ptr<const Economy::Loot>> subRewards;
    for (Economy::Loot& loot : paid)
        subRewards.push_back(std::make_shared<Economy::Loot>(std::move(loot)));
    presentation->subRewards = std::move(subRewards);
    // Closing the popup may take this card with it, so the rest of the method and hidAction work
    // through a local pointer instead of the member.
    Core::IUISystem* ui = _uiSystem;
    ui->CloseCurrentPopup();
    Onboarding::CelebrationPopup::Payload payload;
    payload.loot.push_back(std::move(presentation));
    payload.hidAction = [ui] { ui->SetSlideInBlocked(false); };
    // The cast gives null both when no popup is bound and when the bound one is of another type;
    // the loot is already paid by then, so only the show is skipped.
    auto* celebration = dynamic_cast<Onboarding::CelebrationPopup*>(ui->popups().TryGetBound(CelebrationPopup));
    if (!celebration) {
        // Paid, but nothing to celebrate it with: the slide-ins go on.
        ui->SetSlideInBlocked(false);
        ClaimLog()->Error("No celebration popup for a claimed mission");
        return;
    }
    // From here the slide-ins stay blocked until the celebration runs hidAction.
    celebration->Show(std::move(payload));
}

// The image and the glow belong to the card's scene objects and are remapped; the loot parameters,
// sprite and save keys stay shared with the source.
void MissionCardClaim::OnCloned(const Engine::CloneMap& map) {
    MissionCard::OnCloned(map);
    _rewardImage = map.Map(_rewardImage);
    _glowEffect = map.Map(_glowEffect);
}

void MissionCardClaim::Reflect(Engine::TypeBuilder<MissionCardClaim>& t) {
    using C = MissionCardClaim;
    t.Name("MissionCardClaim")
        .Base<MissionCard>()
        .Field("_rewardImage", &C::_rewardImage)
        .Field("_missionAssignmentLootParameters", &C::_missionAssignmentLootParameters)
        .Field("_fallbackSprite", &C::_fallbackSprite)
        .Field("_glowEffect", &C::_glowEffect)
        .Field("_missionOnboardingSaveKey", &C::_missionOnboardingSaveKey)
        .Field("_missionOnboardingClaimSaveKey", &C::_missionOnboardingClaimSaveKey);
}

} // namespace Vellgate::UI::Menu::Missions
