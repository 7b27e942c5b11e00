#include "ui/core/ScreenResources.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core {

const std::vector<std::string>& ScreenResources::Properties() {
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

ScreenResources::ScreenResources() : ViewRegistry<ScreenBase>(Properties()) {}

void ScreenResources::Reflect(Engine::TypeBuilder<ScreenResources>& t) { t.Name("ScreenResources"); }

} // namespace Vellgate::UI::Core
