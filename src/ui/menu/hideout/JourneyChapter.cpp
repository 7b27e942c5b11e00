/*
 * Looks up which journey chapter holds a given reward, matched by address, and answers only when
 * the match is unique.
 */
#include "ui/menu/hideout/JourneyChapter.h"

#include "liveops/progression/IPlayersJourneyService.h"
#include "liveops/progression/PlayersJourneyChapter.h"

namespace Vellgate::UI::Menu::HideoutMenu {

std::optional<int> SingleChapterRewarding(const LiveOps::Progression::IPlayersJourneyService* journey,
                                          const Economy::LootParameters* reward) {
    if (!journey || !reward) return std::nullopt;
    std::optional<int> found;
    int matches = 0;
    for (const LiveOps::Progression::PlayersJourneyChapter& chapter : journey->chapters())
        for (const LiveOps::Progression::PlayersJourneyLoot& loot : chapter.chapterRewards())
            if (loot.parameters() == reward) {
                // Counts loot entries: one match in the chapter with index 2 gives 3, while two
                // entries, even within one chapter, give nothing.
                ++matches;
                found = chapter.chapterIndex() + 1;
            }
    return matches == 1 ? found : std::nullopt;
}

} // namespace Vellgate::UI::Menu::HideoutMenu
