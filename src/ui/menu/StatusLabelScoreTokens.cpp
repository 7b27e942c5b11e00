/*
 * Shows the token count and the count the next level needs on two labels. Refresh reads the first
 * number and calls the one-argument DisplayAmount, which adds the second and passes both to the
 * two-argument form, where the labels are written and the layout aligned. Callers with both
 * numbers at hand can use that form directly and need no providers.
 */
#include "ui/menu/StatusLabelScoreTokens.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/BaseLayout.h"
#include "ui/menu/StatusLabelAnimator.h"

#include <string>

namespace Vellgate::UI::Menu {

namespace {
std::function<int()> s_tokens;
std::function<int()> s_tokensForNextLevel;
} // namespace

void StatusLabelScoreTokens::InitializeType(std::function<int()> scoreMultiplierTokens,
                                            std::function<int()> scoreMultiplierTokensForNextLevel) {
    s_tokens = std::move(scoreMultiplierTokens);
    s_tokensForNextLevel = std::move(scoreMultiplierTokensForNextLevel);
}

void StatusLabelScoreTokens::ResetForTests() {
    s_tokens = nullptr;
    s_tokensForNextLevel = nullptr;
}

StatusLabelScoreTokens::StatusLabelScoreTokens(const StatusLabelScoreTokens& other)
    : StatusLabel(other), _requiredLabel(other._requiredLabel), _labelAnimator(other._labelAnimator),
      _iconTransform(other._iconTransform), _layout(other._layout) {}

// Aligns once at the start, so the layout is in order even if no refresh has written the labels.
void StatusLabelScoreTokens::Start() {
    if (_layout) _layout->Align();
}

// The tokens function alone decides whether a refresh happens; having only the next-level function
// changes nothing.
void StatusLabelScoreTokens::Refresh() {
    if (s_tokens) DisplayAmount(s_tokens());
}

// Without the next-level function the requirement counts as 0 and the second label reads "/0".
void StatusLabelScoreTokens::DisplayAmount(int amount) {
    DisplayAmount(amount, s_tokensForNextLevel ? s_tokensForNextLevel() : 0);
}

// For 3 tokens of 10 the labels read "3" and "/10". Align comes last so that it works on the new
// texts, and it runs even when a label is missing.
void StatusLabelScoreTokens::DisplayAmount(int amount, int required) {
    if (_label) _label->setText(std::to_string(amount));
    if (_requiredLabel) _requiredLabel->setText("/" + std::to_string(required));
    if (_layout) _layout->Align();
}

void StatusLabelScoreTokens::Animate() {
    if (_labelAnimator) _labelAnimator->BounceScale();
}

// Each of the four scene references set by the copy constructor is mapped here; a new one has to
// be added in both places and in Reflect.
void StatusLabelScoreTokens::OnCloned(const Engine::CloneMap& map) {
    StatusLabel::OnCloned(map);
    _requiredLabel = map.Map(_requiredLabel);
    _labelAnimator = map.Map(_labelAnimator);
    _iconTransform = map.Map(_iconTransform);
    _layout = map.Map(_layout);
}

void StatusLabelScoreTokens::Reflect(Engine::TypeBuilder<StatusLabelScoreTokens>& t) {
    t.Name("StatusLabelScoreTokens")
        .Base<StatusLabel>()
        .Field("_requiredLabel", &StatusLabelScoreTokens::_requiredLabel)
        .Field("_labelAnimator", &StatusLabelScoreTokens::_labelAnimator)
        .Field("_iconTransform", &StatusLabelScoreTokens::_iconTransform)
        .Field("_layout", &StatusLabelScoreTokens::_layout);
}

} // namespace Vellgate::UI::Menu
