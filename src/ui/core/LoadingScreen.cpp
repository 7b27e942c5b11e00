/*
 * Maps per-stage progress onto one bar and publishes the loading stage as it changes. SetProgress
 * and both Finish methods go through Fill, which scales a 0..1 value into the span of
 * _currentStage. That number picks the span, while _stage is what listeners hear: after an error
 * the number can still advance while _stage stays Error.
 */
#include "ui/core/LoadingScreen.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "ui/core/UISlider.h"

#include <algorithm>

namespace Vellgate::UI::Core {

// Takes the designer references and stage ends only; progress, records, background name and
// listeners start fresh, so a copy begins at Stage::First.
LoadingScreen::LoadingScreen(const LoadingScreen& other)
    : Engine::Behaviour(other), _progressSlider(other._progressSlider), _loadingUIRoot(other._loadingUIRoot),
      _loadingScreenImage(other._loadingScreenImage), _loadErrorScreen(other._loadErrorScreen),
      _aspectRatioFitter(other._aspectRatioFitter), _optimizedBackground(other._optimizedBackground),
      _stageEndAmount(other._stageEndAmount) {}

void LoadingScreen::Awake() {
    _barValue = 0.0f;
    if (_progressSlider) _progressSlider->setValue(0.0f);
}

float LoadingScreen::StageEnd(std::int32_t stage) const {
    // A negative stage ends at 0, an empty list gives 1, and a stage past the list takes the last
    // entry: with {0.65, 1}, stage 5 gives 1.
    if (stage < 0) return 0.0f;
    if (_stageEndAmount.empty()) return 1.0f;
    return _stageEndAmount[static_cast<std::size_t>(
        std::min<std::int32_t>(stage, static_cast<std::int32_t>(_stageEndAmount.size()) - 1))];
}

void LoadingScreen::SetProgress(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (_currentStage == 0) _firstStage.push_back(value);
    else _secondStage.push_back(value);
    Fill(value);
}

void LoadingScreen::Fill(float value) {
    const float start = _currentStage == 0 ? 0.0f : StageEnd(_currentStage - 1);
    // With {0.65, 1}, half of stage 1 gives 0.65 + 0.35 * 0.5 = 0.825.
    const float target = start + (StageEnd(_currentStage) - start) * value;
    _barValue = std::max(_progressSlider ? _progressSlider->value() : _barValue, target);
    if (_progressSlider) _progressSlider->setValue(_barValue);
}

void LoadingScreen::FinishFirstStage() {
    // Fill has to run before _currentStage changes; afterwards it would fill the second stage's
    // span as well.
    Fill(1.0f);
    _currentStage = 1;
    if (_stage == Stage::First) ChangeStage(Stage::Second);
}

void LoadingScreen::FinishSecondStage() {
    Fill(1.0f);
    Close();
    // After an error the screen still closes, but _stage keeps Error and nothing is published.
    if (_stage == Stage::First || _stage == Stage::Second) ChangeStage(Stage::Closed);
}

void LoadingScreen::Close() {
    sceneObject()->SetActive(false);
    if (_loadingUIRoot) {
        Engine::Object::Destroy(_loadingUIRoot);
        // Cleared so that a second Close does not destroy the root again.
        _loadingUIRoot = nullptr;
    }
}

void LoadingScreen::OnLoadingError() {
    if (_loadErrorScreen) _loadErrorScreen->SetActive(true);
    if (_stage != Stage::Error) ChangeStage(Stage::Error);
}

void LoadingScreen::DisableOptimizedBackground() {
    _optimizedBackgroundShown = false;
    if (_optimizedBackground) _optimizedBackground->SetActive(false);
}

std::string LoadingScreen::loadingBackground() const {
    return _loadingScreenImage ? _loadingScreenImage->sprite() : _background;
}

void LoadingScreen::setLoadingBackground(std::string sprite) {
    if (_aspectRatioFitter) _aspectRatioFitter->setAspectRatio(BackgroundAspectRatio);
    // The image is set before the string is moved away; _background answers loadingBackground when
    // there is no image.
    if (_loadingScreenImage) _loadingScreenImage->setSprite(sprite);
    _background = std::move(sprite);
}

void LoadingScreen::ChangeStage(Stage stage) {
    // Set before publishing, so a listener that reads stage() sees the new value.
    _stage = stage;
    _stageChanged.Publish(stage);
}

void LoadingScreen::Reflect(Engine::TypeBuilder<LoadingScreen>& t) {
    t.Name("LoadingScreen")
        .Base<Engine::Behaviour>()
        .Field("_progressSlider", &LoadingScreen::_progressSlider)
        .Field("_loadingUIRoot", &LoadingScreen::_loadingUIRoot)
        .Field("_loadingScreenImage", &LoadingScreen::_loadingScreenImage)
        .Field("_loadErrorScreen", &LoadingScreen::_loadErrorScreen)
        .Field("_aspectRatioFitter", &LoadingScreen::_aspectRatioFitter)
        .Field("_optimizedBackground", &LoadingScreen::_optimizedBackground)
        .Field("_stageEndAmount", &LoadingScreen::_stageEndAmount);
}

} // namespace Vellgate::UI::Core
