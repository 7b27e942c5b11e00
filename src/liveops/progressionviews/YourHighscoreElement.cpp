/*
 * Writes the player's high score into a single label through a localized format; the popup calls
 * it only when no goal is completed.
 */
#include "liveops/progressionviews/YourHighscoreElement.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "ui/core/LocalizedText.h"

namespace Vellgate::LiveOps::ProgressionViews {

// The localized text is the pattern and the score its first argument: a pattern "Best {0}" with
// 1200 gives "Best 1200". Being static, it yields the text without a label.
std::string YourHighscoreElement::HighscoreText(int highscore, const Localization::IStrings& strings) {
    return Engine::Format(UI::Core::LocalizedText::Of(strings, "LeaderboardYourHighscoreFormat"), highscore);
}

void YourHighscoreElement::SetHighscoreLabel(int highscore, const Localization::IStrings& strings) {
    if (_label) _label->setText(HighscoreText(highscore, strings));
}

void YourHighscoreElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _label = map.Map(_label);
}

void YourHighscoreElement::Reflect(Engine::TypeBuilder<YourHighscoreElement>& t) {
    t.Name("YourHighscoreElement").Base<Engine::Behaviour>().Field("_label", &YourHighscoreElement::_label);
}

} // namespace Vellgate::LiveOps::ProgressionViews
