#include "ui/menu/challenges/ChallengeRewardImageDetails.h"

#include "economy/Loot.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace Vellgate::UI::Menu::Challenges {

void ChallengeRewardImageDetails::SetRewardInfo(const Economy::Loot& loot) {
    if (_rewardText) {
        _rewardText->sceneObject()->SetActive(true);
        _rewardText->setText(std::to_string(loot.amount()));
    }
    if (_rewardIcon) _rewardIcon->setSprite(loot.icon());
}

void ChallengeRewardImageDetails::SetAsCompleted() {
    if (_rewardText) _rewardText->sceneObject()->SetActive(false);
    if (_rewardIcon) _rewardIcon->setSprite(_xpIcon);
}

void ChallengeRewardImageDetails::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _rewardIcon = map.Map(_rewardIcon);
    _rewardText = map.Map(_rewardText);
}

void ChallengeRewardImageDetails::Reflect(Engine::TypeBuilder<ChallengeRewardImageDetails>& t) {
    using D = ChallengeRewardImageDetails;
    t.Name("ChallengeRewardImageDetails")
        .Base<Engine::Behaviour>()
        .Field("_rewardIcon", &D::_rewardIcon)
        .Field("_rewardText", &D::_rewardText)
        .Field("_xpIcon", &D::_xpIcon);
}

} // namespace Vellgate::UI::Menu::Challenges
