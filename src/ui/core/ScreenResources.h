#pragma once
// The screen registry: one template per view, read by property name in
// declaration order (see ViewRegistry). A data asset: the designer's
// templates are its fields ("_" + the property; "_AttScreen" for attScreen), each used once, when
// its view is made under the UI root. Owners bind their view classes to
// their properties.

#include "ui/core/ScreenBase.h"
#include "ui/core/ViewRegistry.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class ScreenResources : public ViewRegistry<ScreenBase> {
public:
    ScreenResources();
    // The rows refer to this object's own template fields.
    ScreenResources(const ScreenResources&) = delete;
    ScreenResources& operator=(const ScreenResources&) = delete;

    // The designer's templates, one a property ("_" + its name), each
    // emptied once its view is made.
    ScreenBase* _gameOver = nullptr;
    ScreenBase* _normalRunIngame = nullptr;
    ScreenBase* _main = nullptr;
    ScreenBase* _mission = nullptr;
    ScreenBase* _vault = nullptr;
    ScreenBase* _robot = nullptr;
    ScreenBase* _research = nullptr;
    ScreenBase* _workshop = nullptr;
    ScreenBase* _inputTest = nullptr;
    ScreenBase* _ageGateScreen = nullptr;
    ScreenBase* _consentScreen = nullptr;
    ScreenBase* _AttScreen = nullptr;
    ScreenBase* _hackBallIngameScreen = nullptr;
    ScreenBase* _goldRushIngame = nullptr;
    ScreenBase* _timeTrialInGame = nullptr;
    ScreenBase* _challengeGameOver = nullptr;
    ScreenBase* _challengeIntroScreen = nullptr;

    static const std::vector<std::string>& Properties();
    static void Reflect(Engine::TypeBuilder<ScreenResources>& t);
};

} // namespace Vellgate::UI::Core
