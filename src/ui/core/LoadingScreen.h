#pragma once
// The loading screen of the entry scene. Its bar (_progressSlider) has two
// stages ending at _stageEndAmount ({0.65, 1}): the start-up routine fills
// the first (SetProgress 0..1, then FinishFirstStage), the loading state
// the second (SetProgress 0..1 again, mapped onto the rest of the bar), and
// the menu state closes it (FinishSecondStage: the bar filled to the end of
// the current stage, the screen's object deactivated and _loadingUIRoot
// destroyed). The bar never moves back. OnLoadingError shows the error
// panel; the screen then stays. While it is open, background loading runs
// at high priority.
//
// Setting loadingBackground (a sprite by asset path) gives the background
// the aspect ratio 0.64657736 (width over height) first. Missing designer
// references are skipped.
//
// Events: stageChanged() after FinishFirstStage, FinishSecondStage and
// OnLoadingError (the headless build prints them). The values it was given
// are kept per stage for start-up diagnostics.

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class AspectRatioFitter;
class Image;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class UISlider;

class LoadingScreen : public Engine::Behaviour {
public:
    enum class Stage { First, Second, Closed, Error };
    static constexpr float BackgroundAspectRatio = 0.64657736f;

    UISlider* _progressSlider = nullptr;
    Engine::SceneObject* _loadingUIRoot = nullptr;
    Engine::Image* _loadingScreenImage = nullptr;
    Engine::SceneObject* _loadErrorScreen = nullptr;
    Engine::AspectRatioFitter* _aspectRatioFitter = nullptr;
    Engine::SceneObject* _optimizedBackground = nullptr;
    std::vector<float> _stageEndAmount{0.65f, 1.0f};

    LoadingScreen() = default;
    LoadingScreen(const LoadingScreen& other);

    void SetProgress(float value);
    void FinishFirstStage();
    void FinishSecondStage();
    void OnLoadingError();
    void DisableOptimizedBackground();

    std::string loadingBackground() const;
    void setLoadingBackground(std::string sprite);

    Stage stage() const { return _stage; }
    std::int32_t currentStage() const { return _currentStage; }
    // Where the bar stands, 0..1 (also without a slider).
    float barValue() const { return _barValue; }
    bool optimizedBackground() const { return _optimizedBackgroundShown; }
    // Every value given to SetProgress (clamped to 0..1), in order, per
    // stage.
    const std::vector<float>& firstStageProgress() const { return _firstStage; }
    const std::vector<float>& secondStageProgress() const { return _secondStage; }
    Engine::EventView<Stage> stageChanged() { return _stageChanged.view(); }

    static void Reflect(Engine::TypeBuilder<LoadingScreen>& t);

protected:
    void Awake() override;

private:
    float StageEnd(std::int32_t stage) const;
    // Moves the bar to value of the current stage, never back.
    void Fill(float value);
    void Close();
    void ChangeStage(Stage stage);

    std::int32_t _currentStage = 0;
    Stage _stage = Stage::First;
    float _barValue = 0.0f;
    std::string _background;
    bool _optimizedBackgroundShown = true;
    std::vector<float> _firstStage;
    std::vector<float> _secondStage;
    Engine::Event<Stage> _stageChanged;
};

} // namespace Vellgate::UI::Core
