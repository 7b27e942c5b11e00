#pragma once
// The loading screen of the entry scene. Its bar has two stages: the
// start-up routine fills the first (SetProgress 0..1, then
// FinishFirstStage), the loading state the second (SetProgress 0..1 again,
// mapped onto the rest of the bar), and the menu state closes it
// (FinishSecondStage). OnLoadingError shows the error view instead, for
// good: later progress is ignored. The bar never moves back.
//
// Least form: no graphics yet; it keeps what it was told, which the
// headless build prints and tests read.
//
// Events: stageChanged() after FinishFirstStage, FinishSecondStage and
// OnLoadingError.

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Object;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class LoadingScreen : public Engine::Behaviour {
public:
    enum class Stage { First, Second, Closed, Error };

    void SetProgress(float progress);
    void FinishFirstStage();
    void FinishSecondStage();
    void OnLoadingError();
    void DisableOptimizedBackground() { _optimizedBackground = false; }

    // The city's loading background, a sprite by asset path (empty: none).
    const std::string& loadingBackground() const { return _loadingBackground; }
    void setLoadingBackground(std::string sprite) { _loadingBackground = std::move(sprite); }

    Stage stage() const { return _stage; }
    bool optimizedBackground() const { return _optimizedBackground; }
    // Every value given to SetProgress that was taken, in order, per stage.
    const std::vector<float>& firstStageProgress() const { return _firstStage; }
    const std::vector<float>& secondStageProgress() const { return _secondStage; }
    // Where the whole bar stands, 0..1.
    float barValue() const;
    Engine::EventView<Stage> stageChanged() { return _stageChanged.view(); }

    static void Reflect(Engine::TypeBuilder<LoadingScreen>& t);

private:
    void ChangeStage(Stage stage);

    Stage _stage = Stage::First;
    std::string _loadingBackground;
    bool _optimizedBackground = true;
    std::vector<float> _firstStage;
    std::vector<float> _secondStage;
    Engine::Event<Stage> _stageChanged;
};

} // namespace Vellgate::UI::Core
