/*
 * Fills the score multiplier panel from the multiplier service: current and next multiplier, a row
 * of token slots, the progress text and four reward boxes. Setup reads the values once and keeps
 * no link to the service, so it must be called again after a change. Every designer part may be
 * null and is then skipped.
 */
#include "ui/presentation/assignees/ScoreMultiplierContainer.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "run/IMultiplierService.h"
#include "ui/core/FitChildrenInRect.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/SynchronizedLabels.h"
#include "ui/presentation/ScoreTokenSlot.h"
#include "ui/presentation/celebration/LevelUpRewardBox.h"
#include "ui/presentation/celebration/LevelUpRewardContainer.h"

#include <cmath>
#include <string>

namespace Vellgate::UI::Presentation {

namespace {
// The number is formatted first and then placed into the localised pattern. If the pattern is
// missing the result is empty, which blanks the label.
std::string MultiplierText(const Localization::IStrings& strings, int multiplier) {
    const std::optional<std::string> format = strings.Get(Localization::StringID::ScoreMultiplierXFormat);
    return format ? Engine::Format(*format, Engine::Format("{0:N0}", multiplier)) : std::string();
}
} // namespace

void ScoreMultiplierContainer::Setup(const ::Vellgate::Run::IMultiplierService& multiplierService,
                                     const Localization::IStrings& strings) {
    if (_headerLabel) _headerLabel->setText(strings.Get(Localization::StringID::ScoreMultiplierTitle).value_or(""));
    // The fraction is dropped, not rounded: 3.9 shows as 3, and the next multiplier as 4.
    const int multiplier = static_cast<int>(std::trunc(multiplierService.scoreMultiplier()));
    if (_currentMultiplierText) _currentMultiplierText->setText(MultiplierText(strings, multiplier));
    if (_nextMultiplierText) _nextMultiplierText->setText(MultiplierText(strings, multiplier + 1));
    if (_scoreTokenTab) _scoreTokenTab->Set(_sky, 1.0f);
    const int owned = multiplierService.scoreMultiplierTokens();
    const int needed = multiplierService.scoreMultiplierTokensForNextLevel();
    // With 3 tokens owned and 5 needed, slots 0 to 4 are shown, slots 0 to 2 are active and any
    // further slots are hidden. If more are needed than there are slots, only the existing ones
    // show, while the progress text still gives the full numbers.
    for (int i = 0; i < static_cast<int>(_scoreTokenSlots.size()); ++i) {
        ScoreTokenSlot* slot = _scoreTokenSlots[static_cast<std::size_t>(i)];
        if (!slot) continue;
        slot->SetActive(i < needed);
        if (i < owned) slot->ShowAsActive();
        else slot->ShowAsInactive();
    }
    // Aligned after the loop, once it is settled which slots are visible.
    if (_tokenSlotLayout) _tokenSlotLayout->Align(false);
    const std::string progress = std::to_string(owned) + "/" + std::to_string(needed);
    if (_progressionText) _progressionText->setText(progress);
    if (!_levelRewards) return;
    // The array order sets the number each box shows. At multiplier 4 the unlocked box shows 4,
    // the current box 5, the locked box 6 and the joker box 7.
    LevelUpRewardBox* byLevel[] = {_levelRewards->unlockedRewardBox(), _levelRewards->currentRewardBox(),
                                   _levelRewards->lockedRewardBox(), _levelRewards->jokerRewardBox()};
    for (int i = 0; i < 4; ++i)
        if (byLevel[i]) byLevel[i]->SetLabel(MultiplierText(strings, multiplier + i));
    // Index 1 is the current box, the one for the multiplier being worked towards, so it carries
    // the token progress.
    if (byLevel[1]) byLevel[1]->SetRewardLabel(progress);
}

// The copy's pointers still refer to the source's parts until OnCloned remaps them.
std::unique_ptr<Engine::Component> ScoreMultiplierContainer::Clone() const {
    return std::unique_ptr<Engine::Component>(new ScoreMultiplierContainer(*this));
}

void ScoreMultiplierContainer::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _currentMultiplierText = map.Map(_currentMultiplierText);
    _nextMultiplierText = map.Map(_nextMultiplierText);
    _headerLabel = map.Map(_headerLabel);
    _progressionText = map.Map(_progressionText);
    // Iterates by reference so that the mapped pointers are written back into the vector.
    for (ScoreTokenSlot*& slot : _scoreTokenSlots)
        slot = map.Map(slot);
    _tokenSlotLayout = map.Map(_tokenSlotLayout);
    _scoreTokenTab = map.Map(_scoreTokenTab);
    _levelRewards = map.Map(_levelRewards);
}

void ScoreMultiplierContainer::Reflect(Engine::TypeBuilder<ScoreMultiplierContainer>& t) {
    t.Name("ScoreMultiplierContainer")
        .Base<Engine::Behaviour>()
        .Field("_currentMultiplierText", &ScoreMultiplierContainer::_currentMultiplierText)
        .Field("_nextMultiplierText", &ScoreMultiplierContainer::_nextMultiplierText)
        .Field("_headerLabel", &ScoreMultiplierContainer::_headerLabel)
        .Field("_progressionText", &ScoreMultiplierContainer::_progressionText)
        .Field("_scoreTokenSlots", &ScoreMultiplierContainer::_scoreTokenSlots)
        .Field("_tokenSlotLayout", &ScoreMultiplierContainer::_tokenSlotLayout)
        .Field("_scoreTokenTab", &ScoreMultiplierContainer::_scoreTokenTab)
        .Field("_sky", &ScoreMultiplierContainer::_sky)
        .Field("_levelRewards", &ScoreMultiplierContainer::_levelRewards);
}

} // namespace Vellgate::UI::Presentation
