#include "ui/menu/challenges/ChallengesMenuTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/menu/challenges/BonusEventPopup.h"
#include "ui/menu/challenges/BonusEventRewardCard.h"
#include "ui/menu/challenges/BonusEventRewardContainer.h"
#include "ui/menu/challenges/BuyEnergyOrChallengeAttemptButtonUI.h"
#include "ui/menu/challenges/BuyEnergyOrChallengeAttemptPopup.h"
#include "ui/menu/challenges/ChallengeAttemptsUIHandler.h"
#include "ui/menu/challenges/ChallengeEventPlayButton.h"
#include "ui/menu/challenges/ChallengeEventPopup.h"
#include "ui/menu/challenges/ChallengeMedalButtonUIHandler.h"
#include "ui/menu/challenges/ChallengeRewardDetailsBox.h"
#include "ui/menu/challenges/ChallengeRewardImageDetails.h"
#include "ui/menu/challenges/HammerBonusEventToolTipSpeechBubble.h"

namespace Vellgate::UI::Menu::Challenges {

void RegisterChallengesMenuTypes(Engine::TypeRegistry& registry) {
    registry.Register<BuyEnergyOrChallengeAttemptButtonUI>();
    registry.Register<BuyEnergyOrChallengeAttemptPopup>();
    registry.Register<ChallengeAttemptsUIHandler>();
    registry.Register<ChallengeEventPlayButton>();
    registry.Register<ChallengeEventPopupMedalInfo>();
    registry.Register<ChallengeEventPopup>();
    registry.Register<ChallengeMedalButtonUIHandler>();
    registry.Register<ChallengeRewardDetailsBox>();
    registry.Register<ChallengeRewardImageDetails>();
    registry.Register<BonusEventRewardContainer>();
    registry.Register<BonusEventRewardCard>();
    registry.Register<HammerBonusEventToolTipSpeechBubble>();
    registry.Register<BonusEventPopup>();
}

void RegisterChallengesMenuComponents(Engine::ComponentFactory& components) {
    components.Register<BuyEnergyOrChallengeAttemptButtonUI>();
    components.Register<BuyEnergyOrChallengeAttemptPopup>();
    components.Register<ChallengeAttemptsUIHandler>();
    components.Register<ChallengeEventPlayButton>();
    components.Register<ChallengeEventPopup>();
    components.Register<ChallengeMedalButtonUIHandler>();
    components.Register<ChallengeRewardDetailsBox>();
    components.Register<ChallengeRewardImageDetails>();
    components.Register<BonusEventRewardContainer>();
    components.Register<BonusEventRewardCard>();
    components.Register<HammerBonusEventToolTipSpeechBubble>();
    components.Register<BonusEventPopup>();
}

} // namespace Vellgate::UI::Menu::Challenges
