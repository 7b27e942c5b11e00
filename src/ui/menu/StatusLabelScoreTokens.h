#pragma once
// The status label of the score-multiplier tokens: the tokens as plain
// digits on _label and "/<required>" (the tokens the next level needs) on
// _requiredLabel, then the layout aligned. Each part is skipped when its
// label is missing. The token counts come from the class's providers
// (InitializeType); without them refreshing leaves the label as it was.

#include "ui/menu/StatusLabel.h"

#include <functional>

namespace Engine {
class RectTransform;
}

namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::UI::Menu {

class StatusLabelAnimator;

class StatusLabelScoreTokens : public StatusLabel {
public:
    StatusLabelScoreTokens() = default;
    StatusLabelScoreTokens(const StatusLabelScoreTokens& other);

    Engine::Label* _requiredLabel = nullptr;
    StatusLabelAnimator* _labelAnimator = nullptr;
    Engine::RectTransform* _iconTransform = nullptr;
    Core::BaseLayout* _layout = nullptr;

    void Refresh() override;
    void DisplayAmount(int amount) override;
    void DisplayAmount(int amount, int required);
    void Animate();
    Engine::RectTransform* iconTransform() const { return _iconTransform; }

    static void InitializeType(std::function<int()> scoreMultiplierTokens,
                               std::function<int()> scoreMultiplierTokensForNextLevel);
    static void ResetForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<StatusLabelScoreTokens>& t);

protected:
    void Start() override;
};

} // namespace Vellgate::UI::Menu
