/*
 * Shows the score multiplier as a whole number in a localized format, beside a localized score
 * word. Refresh sets the word once, reads the multiplier through the class-wide function, lets
 * DisplayAmount write it and aligns the layout last, when the text is in place. A direct
 * DisplayAmount call changes the number without aligning.
 */
#include "ui/menu/StatusLabelScoreMultiplier.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/View.h"
#include "ui/menu/StatusLabelAnimator.h"

#include <cmath>

namespace Vellgate::UI::Menu {

namespace {
std::function<float()> s_multiplier;
} // namespace

void StatusLabelScoreMultiplier::InitializeType(std::function<float()> scoreMultiplier) {
    s_multiplier = std::move(scoreMultiplier);
}

void StatusLabelScoreMultiplier::ResetForTests() { s_multiplier = nullptr; }

// _scoreTextSet is not copied, so a clone looks up the score word at its own first refresh.
StatusLabelScoreMultiplier::StatusLabelScoreMultiplier(const StatusLabelScoreMultiplier& other)
    : StatusLabel(other), _scoreLabel(other._scoreLabel), _scoreMultiplierLayout(other._scoreMultiplierLayout),
      _labelAnimator(other._labelAnimator) {}

// The flag is set before the lookup, so a text that is not found is not tried again. A missing
// _scoreLabel leaves the flag clear, and a later refresh can still fill the label.
void StatusLabelScoreMultiplier::SetScoreText() {
    if (_scoreTextSet || !_scoreLabel) return;
    _scoreTextSet = true;
    if (std::optional<std::string> text = Core::View::strings().Get(Localization::StringID::Score))
        _scoreLabel->setText(*text);
}

// The score word is set before the provider check and so appears even without a multiplier.
void StatusLabelScoreMultiplier::Refresh() {
    SetScoreText();
    if (!s_multiplier) return;
    // The fraction is cut, not rounded: 2.9 is shown as 2.
    DisplayAmount(static_cast<int>(std::trunc(s_multiplier())));
    if (_scoreMultiplierLayout) _scoreMultiplierLayout->Align();
}

void StatusLabelScoreMultiplier::DisplayAmount(int amount) {
    if (!_label) return;
    // Unlike the score word, the format is looked up on each call; if it is not found the old text
    // stays.
    const std::optional<std::string> format = Core::View::strings().Get(Localization::StringID::ScoreMultiplierXFormat);
    if (format) _label->setText(Engine::Format(*format, amount));
}

void StatusLabelScoreMultiplier::Animate() {
    if (_labelAnimator) _labelAnimator->BounceScale();
}

void StatusLabelScoreMultiplier::OnCloned(const Engine::CloneMap& map) {
    StatusLabel::OnCloned(map);
    _scoreLabel = map.Map(_scoreLabel);
    _scoreMultiplierLayout = map.Map(_scoreMultiplierLayout);
    _labelAnimator = map.Map(_labelAnimator);
}

void StatusLabelScoreMultiplier::Reflect(Engine::TypeBuilder<StatusLabelScoreMultiplier>& t) {
    t.Name("StatusLabelScoreMultiplier")
        .Base<StatusLabel>()
        .Field("_scoreLabel", &StatusLabelScoreMultiplier::_scoreLabel)
        .Field("_scoreMultiplierLayout", &StatusLabelScoreMultiplier::_scoreMultiplierLayout)
        .Field("_labelAnimator", &StatusLabelScoreMultiplier::_labelAnimator);
}

} // namespace Vellgate::UI::Menu
