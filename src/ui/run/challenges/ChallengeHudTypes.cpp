/*
 * Enters the nine component classes of the challenge HUD in the type registry and in the component
 * factory. The two functions are independent of each other and hold the same classes in the same
 * order, so a new HUD component needs a line in both.
 */
#include "ui/run/challenges/ChallengeHudTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/run/challenges/ChallengeGameOverScreen.h"
#include "ui/run/challenges/ChallengeHeader.h"
#include "ui/run/challenges/ChallengeScoreInformationContainer.h"
#include "ui/run/challenges/GoldRushIngameScreen.h"
#include "ui/run/challenges/HackBallIngameScreen.h"
#include "ui/run/challenges/InGameCountChallengeGoalPanel.h"
#include "ui/run/challenges/InGameTimedChallengeGoalPanel.h"
#include "ui/run/challenges/MiniMapElement.h"
#include "ui/run/challenges/TimeTrialInGameScreen.h"

namespace Vellgate::UI::Run::Challenges {

// Each class is passed as a template argument, so its full definition must be included above; the
// forward declarations in the header would not do for reading its Reflect.
void RegisterChallengeHudTypes(Engine::TypeRegistry& registry) {
    registry.Register<InGameCountChallengeGoalPanel>();
    registry.Register<InGameTimedChallengeGoalPanel>();
    registry.Register<MiniMapElement>();
    registry.Register<TimeTrialInGameScreen>();
    registry.Register<GoldRushIngameScreen>();
    registry.Register<HackBallIngameScreen>();
    registry.Register<ChallengeHeader>();
    registry.Register<ChallengeScoreInformationContainer>();
    registry.Register<ChallengeGameOverScreen>();
}

// Kept in step with the list above: a class added to only one of them would be known to the
// registry or to the factory, but not both.
void RegisterChallengeHudComponents(Engine::ComponentFactory& components) {
    components.Register<InGameCountChallengeGoalPanel>();
    components.Register<InGameTimedChallengeGoalPanel>();
    components.Register<MiniMapElement>();
    components.Register<TimeTrialInGameScreen>();
    components.Register<GoldRushIngameScreen>();
    components.Register<HackBallIngameScreen>();
    components.Register<ChallengeHeader>();
    components.Register<ChallengeScoreInformationContainer>();
    components.Register<ChallengeGameOverScreen>();
}

} // namespace Vellgate::UI::Run::Challenges
