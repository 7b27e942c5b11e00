/*
 * Names the screen properties and ties each to the template field that holds its screen. The
 * constructor gives the name list to the registry base and then binds a field to each name, while
 * Reflect exposes the same fields to the data asset. A new screen therefore needs its name, its
 * binding and its reflected field here, besides the member itself.
 */
#include "ui/core/ScreenResources.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core {

const std::vector<std::string>& ScreenResources::Properties() {
    // Built on the first call, so the list is ready when the base constructor asks for it, before
    // this class's own fields are initialised.
    static const std::vector<std::string> names = {
        "gameOver",
        "normalRunIngame",
        "main",
        "mission",
        "vault",
        "robot",
        "research",
        "workshop",
        "inputTest",
        "ageGateScreen",
        "consentScreen",
        "attScreen",
        "hackBallIngameScreen",
        "goldRushIngame",
        "timeTrialInGame",
        "challengeGameOver",
        "challengeIntroScreen",
    };
    return names;
}

// The base must know the names before the body binds them. By then the field initialisers have
// run, so every template is null at binding time.
ScreenResources::ScreenResources() : ViewRegistry<ScreenBase>(Properties()) {
    UseField("gameOver", _gameOver);
    UseField("normalRunIngame", _normalRunIngame);
    UseField("main", _main);
    UseField("mission", _mission);
    UseField("vault", _vault);
    UseField("robot", _robot);
    UseField("research", _research);
    UseField("workshop", _workshop);
    UseField("inputTest", _inputTest);
    UseField("ageGateScreen", _ageGateScreen);
    UseField("consentScreen", _consentScreen);
    // Property and field differ in case here, so the field name cannot be derived by just adding
    // an underscore.
    UseField("attScreen", _AttScreen);
    UseField("hackBallIngameScreen", _hackBallIngameScreen);
    UseField("goldRushIngame", _goldRushIngame);
    UseField("timeTrialInGame", _timeTrialInGame);
    UseField("challengeGameOver", _challengeGameOver);
    UseField("challengeIntroScreen", _challengeIntroScreen);
}

// These names carry the underscore, unlike the registry's property names: "_main" here, "main"
// there.
void ScreenResources::Reflect(Engine::TypeBuilder<ScreenResources>& t) {
    t.Name("ScreenResources")
        .Field("_gameOver", &ScreenResources::_gameOver)
        .Field("_normalRunIngame", &ScreenResources::_normalRunIngame)
        .Field("_main", &ScreenResources::_main)
        .Field("_mission", &ScreenResources::_mission)
        .Field("_vault", &ScreenResources::_vault)
        .Field("_robot", &ScreenResources::_robot)
        .Field("_research", &ScreenResources::_research)
        .Field("_workshop", &ScreenResources::_workshop)
        .Field("_inputTest", &ScreenResources::_inputTest)
        .Field("_ageGateScreen", &ScreenResources::_ageGateScreen)
        .Field("_consentScreen", &ScreenResources::_consentScreen)
        .Field("_AttScreen", &ScreenResources::_AttScreen)
        .Field("_hackBallIngameScreen", &ScreenResources::_hackBallIngameScreen)
        .Field("_goldRushIngame", &ScreenResources::_goldRushIngame)
        .Field("_timeTrialInGame", &ScreenResources::_timeTrialInGame)
        .Field("_challengeGameOver", &ScreenResources::_challengeGameOver)
        .Field("_challengeIntroScreen", &ScreenResources::_challengeIntroScreen);
}

} // namespace Vellgate::UI::Core
