#include "ui/menu/challenges/ChallengeRewardDetailsBox.h"

#include "economy/Loot.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "liveops/events/IChallengeEvent.h"
#include "liveops/events/IChallengeEventGoal.h"
#include "localization/IStrings.h"
#include "ui/core/BaseLayout.h"
#include "ui/menu/challenges/ChallengeRewardImageDetails.h"

#include <utility>

namespace Vellgate::UI::Menu::Challenges {

namespace {
Engine::Provider<Localization::IStrings>& DetailsBoxStringsProvider() {
    static Engine::Provider<Localization::IStrings> provider;
    return provider;
}
void SetBoxPartActive(Engine::Component* component, bool active) {
    if (component && component->sceneObject()) component->sceneObject()->SetActive(active);
}
} // namespace

void ChallengeRewardDetailsBox::InitializeType(Engine::Provider<Localization::IStrings> strings) {
    DetailsBoxStringsProvider() = std::move(strings);
}

void ChallengeRewardDetailsBox::ResetTypeForTests() { DetailsBoxStringsProvider() = {}; }

void ChallengeRewardDetailsBox::SetNextChallengeDetails(const LiveOps::Events::IChallengeEventGoal* goal,
                                                        const std::string& medalSprite,
                                                        const LiveOps::Events::IChallengeEvent& challengeEvent,
                                                        const std::string& medalName) {
    SetBoxPartActive(_challengeCompletedText, false);
    if (_goalInfoContainer) _goalInfoContainer->SetActive(true);
    if (_medalImage) _medalImage->setSprite(medalSprite);
    if (_medalText) _medalText->setText(medalName);
    if (_challengeIcon) _challengeIcon->setSprite(challengeEvent.eventIcon());
    if (_challengeGoalText) _challengeGoalText->setText(goal ? goal->text() : std::string());
    const std::size_t rewards = goal ? goal->rewards().size() : 0;
    SetBoxPartActive(_rewardDetails1, rewards > 0);
    if (_rewardDetails1 && rewards > 0) _rewardDetails1->SetRewardInfo(goal->rewards()[0]);
    SetBoxPartActive(_rewardDetails2, rewards > 1);
    if (_rewardDetails2 && rewards > 1) _rewardDetails2->SetRewardInfo(goal->rewards()[1]);
    if (_rewardLayout) _rewardLayout->Align();
}

void ChallengeRewardDetailsBox::SetToChallengeCompletedState() {
    if (_goalInfoContainer) _goalInfoContainer->SetActive(false);
    SetBoxPartActive(_challengeCompletedText, true);
    auto strings = DetailsBoxStringsProvider() ? DetailsBoxStringsProvider()() : nullptr;
    if (_challengeCompletedText && strings)
        _challengeCompletedText->setText(strings->Get("ChallengePopupChallengeCompleted").value_or(""));
    SetBoxPartActive(_rewardDetails1, true);
    if (_rewardDetails1) _rewardDetails1->SetAsCompleted();
    SetBoxPartActive(_rewardDetails2, false);
    if (_rewardLayout) _rewardLayout->Align();
}

void ChallengeRewardDetailsBox::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _medalImage = map.Map(_medalImage);
    _medalText = map.Map(_medalText);
    _challengeIcon = map.Map(_challengeIcon);
    _challengeGoalText = map.Map(_challengeGoalText);
    _rewardLayout = map.Map(_rewardLayout);
    _rewardDetails1 = map.Map(_rewardDetails1);
    _rewardDetails2 = map.Map(_rewardDetails2);
    _goalInfoContainer = map.Map(_goalInfoContainer);
    _challengeCompletedText = map.Map(_challengeCompletedText);
}

void ChallengeRewardDetailsBox::Reflect(Engine::TypeBuilder<ChallengeRewardDetailsBox>& t) {
    using B = ChallengeRewardDetailsBox;
    t.Name("ChallengeRewardDetailsBox")
        .Base<Engine::Behaviour>()
        .Field("_medalImage", &B::_medalImage)
        .Field("_medalText", &B::_medalText)
        .Field("_challengeIcon", &B::_challengeIcon)
        .Field("_challengeGoalText", &B::_challengeGoalText)
        .Field("_rewardLayout", &B::_rewardLayout)
        .Field("_rewardDetails1", &B::_rewardDetails1)
        .Field("_rewardDetails2", &B::_rewardDetails2)
        .Field("_goalInfoContainer", &B::_goalInfoContainer)
        .Field("_challengeCompletedText", &B::_challengeCompletedText)
        .Method("InitializeType", &B::InitializeType);
}

} // namespace Vellgate::UI::Menu::Challenges
