/*
 * Writes a chapter's numbered title and colours it by progress. Setup must come first, as it
 * stores the chapter whose end score UpdateColor compares with the total.
 */
#include "liveops/progressionviews/PlayersJourneyChapterHeadline.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "liveops/progression/PlayersJourneyChapter.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/LocalizedText.h"

namespace Vellgate::LiveOps::ProgressionViews {

// Indexes start at 0, so chapter index 0 is shown as 1.
std::string PlayersJourneyChapterHeadline::HeadlineText(const Localization::IStrings& strings, int chapterIndex) {
    return UI::Core::LocalizedText::Of(strings, "PlayersJourneyChapter") + " " + std::to_string(chapterIndex + 1);
}

void PlayersJourneyChapterHeadline::Setup(const Progression::PlayersJourneyChapter& chapter,
                                          const Localization::IStrings& strings) {
    // Keeps a pointer, not a copy: the chapter must outlive this headline or be replaced by
    // another Setup.
    _chapter = &chapter;
    if (_chapterText) _chapterText->setText(HeadlineText(strings, chapter.chapterIndex()));
}

void PlayersJourneyChapterHeadline::UpdateColor(std::uint64_t totalScore) {
    if (!_chapter || !_chapterText) return;
    // With an end score of 500, a total of 499 is incomplete and 500 is complete. A missing colour
    // asset leaves the label's colour as it was.
    UI::Core::ColorAsset* color = totalScore < _chapter->globalEndScore() ? _incompleteFaceColor : _completeFaceColor;
    if (color) _chapterText->setColor(color->value());
}

// The two colour assets are not mapped, so a clone goes on using the same ones as its template.
void PlayersJourneyChapterHeadline::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _chapterText = map.Map(_chapterText);
}

void PlayersJourneyChapterHeadline::Reflect(Engine::TypeBuilder<PlayersJourneyChapterHeadline>& t) {
    using C = PlayersJourneyChapterHeadline;
    t.Name("PlayersJourneyChapterHeadline")
        .Base<Engine::Behaviour>()
        .Field("_chapterText", &C::_chapterText)
        .Field("_incompleteFaceColor", &C::_incompleteFaceColor)
        .Field("_completeFaceColor", &C::_completeFaceColor);
}

} // namespace Vellgate::LiveOps::ProgressionViews
