#include "ui/core/LoadingScreen.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Vellgate::UI::Core {

namespace {
// The share of the bar that the first stage fills.
constexpr float FirstStageShare = 0.5f;
} // namespace

void LoadingScreen::SetProgress(float progress) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (_stage == Stage::First) _firstStage.push_back(progress);
    else if (_stage == Stage::Second) _secondStage.push_back(progress);
}

void LoadingScreen::FinishFirstStage() {
    if (_stage == Stage::First) ChangeStage(Stage::Second);
}

void LoadingScreen::FinishSecondStage() {
    if (_stage == Stage::First || _stage == Stage::Second) ChangeStage(Stage::Closed);
}

void LoadingScreen::OnLoadingError() {
    if (_stage != Stage::Error) ChangeStage(Stage::Error);
}

float LoadingScreen::barValue() const {
    auto last = [](const std::vector<float>& values) {
        return values.empty() ? 0.0f : *std::max_element(values.begin(), values.end());
    };
    switch (_stage) {
    case Stage::First:
        return FirstStageShare * last(_firstStage);
    case Stage::Second:
        return FirstStageShare + (1.0f - FirstStageShare) * last(_secondStage);
    case Stage::Closed:
        return 1.0f;
    case Stage::Error:
        break;
    }
    return 0.0f;
}

void LoadingScreen::ChangeStage(Stage stage) {
    _stage = stage;
    _stageChanged.Publish(stage);
}

void LoadingScreen::Reflect(Engine::TypeBuilder<LoadingScreen>& t) {
    t.Name("LoadingScreen").Base<Engine::Behaviour>();
}

} // namespace Vellgate::UI::Core
