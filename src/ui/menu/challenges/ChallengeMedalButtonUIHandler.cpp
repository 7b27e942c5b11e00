#include "ui/menu/challenges/ChallengeMedalButtonUIHandler.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "ui/core/SetGraphicColor.h"

namespace Vellgate::UI::Menu::Challenges {

namespace {
void ShowIndicators(Engine::SceneObject* achieved, Core::SetGraphicColor* next, bool showAchieved, bool showNext) {
    if (achieved) achieved->SetActive(showAchieved);
    if (next && next->sceneObject()) next->sceneObject()->SetActive(showNext);
}
} // namespace

void ChallengeMedalButtonUIHandler::SetAsAchieved() {
    _state = State::Achieved;
    ShowIndicators(_achievedIndicator, _nextIndicator, true, false);
}

void ChallengeMedalButtonUIHandler::SetAsNext(Core::ColorAsset* color, float opacity) {
    _state = State::Next;
    _nextOpacity = opacity;
    ShowIndicators(_achievedIndicator, _nextIndicator, false, true);
    if (_nextIndicator) _nextIndicator->Set(color, opacity);
}

void ChallengeMedalButtonUIHandler::SetAsFuture() {
    _state = State::Future;
    ShowIndicators(_achievedIndicator, _nextIndicator, false, false);
}

void ChallengeMedalButtonUIHandler::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _achievedIndicator = map.Map(_achievedIndicator);
    _nextIndicator = map.Map(_nextIndicator);
}

void ChallengeMedalButtonUIHandler::Reflect(Engine::TypeBuilder<ChallengeMedalButtonUIHandler>& t) {
    using H = ChallengeMedalButtonUIHandler;
    t.Name("ChallengeMedalButtonUIHandler")
        .Base<Engine::Behaviour>()
        .Field("_achievedIndicator", &H::_achievedIndicator)
        .Field("_nextIndicator", &H::_nextIndicator);
}

} // namespace Vellgate::UI::Menu::Challenges
