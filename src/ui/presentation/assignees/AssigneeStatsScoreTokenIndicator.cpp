/*
 * Fills the two labels of a character's score-token line from that character's evolution data.
 * Display writes text and colour in one pass and keeps nothing between calls, so the owner has to
 * call it again after a level-up or a change of funds.
 */
#include "ui/presentation/assignees/AssigneeStatsScoreTokenIndicator.h"

#include "crew/CharacterData.h"
#include "crew/CharacterEvolutionLevel.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/View.h"

namespace Vellgate::UI::Presentation {

void AssigneeStatsScoreTokenIndicator::Display(const Crew::CharacterData& characterData) {
    const Localization::IStrings& strings = Core::View::strings();
    // Both labels are optional, and a missing one skips only its own part.
    if (_nextLevelText)
        _nextLevelText->setText(Core::LocalizedText::Of(
            strings, characterData.giveStarNextLevel() ? _nextRankKey.key() : _nextLevelKey.key()));
    if (!_scoreTokenCountText) return;
    const Crew::CharacterEvolutionLevel* next = characterData.nextLevel();
    // A null next level means the last level is reached, so the count is blanked rather than left
    // showing an old number.
    _scoreTokenCountText->setText(next ? std::to_string(next->multiplierTokensAwarded()) : std::string());
    // A colour asset that is not assigned leaves the label's current colour in place.
    const Core::ColorAsset* color = characterData.canLevelUp() ? _readyTextColor : _normalTextColor;
    if (color) _scoreTokenCountText->setColor(color->value());
}

void AssigneeStatsScoreTokenIndicator::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Without the mapping, a clone would write into the labels of the object it was copied from.
    _nextLevelText = map.Map(_nextLevelText);
    _scoreTokenCountText = map.Map(_scoreTokenCountText);
}

void AssigneeStatsScoreTokenIndicator::Reflect(Engine::TypeBuilder<AssigneeStatsScoreTokenIndicator>& t) {
    t.Name("AssigneeStatsScoreTokenIndicator")
        .Base<Engine::Behaviour>()
        .Field("_nextLevelText", &AssigneeStatsScoreTokenIndicator::_nextLevelText)
        .Field("_scoreTokenCountText", &AssigneeStatsScoreTokenIndicator::_scoreTokenCountText)
        .Field("_nextLevelKey", &AssigneeStatsScoreTokenIndicator::_nextLevelKey)
        .Field("_nextRankKey", &AssigneeStatsScoreTokenIndicator::_nextRankKey)
        .Field("_normalTextColor", &AssigneeStatsScoreTokenIndicator::_normalTextColor)
        .Field("_readyTextColor", &AssigneeStatsScoreTokenIndicator::_readyTextColor);
}

} // namespace Vellgate::UI::Presentation
