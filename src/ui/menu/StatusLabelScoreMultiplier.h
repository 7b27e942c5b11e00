#pragma once
// The status label of the meta score multiplier: "Score" on _scoreLabel
// (looked up once, at the first refresh) and "ScoreMultiplierXFormat"
// formatted with the multiplier truncated to an integer on _label; the
// layout is aligned after each refresh. Without its label or the texts it
// shows nothing. The multiplier comes from the class's provider
// (InitializeType); without one the label is left as it was.

#include "ui/menu/StatusLabel.h"

#include <functional>

namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::UI::Menu {

class StatusLabelAnimator;

class StatusLabelScoreMultiplier : public StatusLabel {
public:
    StatusLabelScoreMultiplier() = default;
    StatusLabelScoreMultiplier(const StatusLabelScoreMultiplier& other);

    Engine::Label* _scoreLabel = nullptr;
    Core::BaseLayout* _scoreMultiplierLayout = nullptr;
    StatusLabelAnimator* _labelAnimator = nullptr;

    void Refresh() override;
    void DisplayAmount(int amount) override;
    void Animate();

    static void InitializeType(std::function<float()> scoreMultiplier);
    static void ResetForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<StatusLabelScoreMultiplier>& t);

private:
    void SetScoreText();

    bool _scoreTextSet = false;
};

} // namespace Vellgate::UI::Menu
