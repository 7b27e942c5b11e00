#pragma once
// The players' journey road as the designers lay it out: its chapters in
// road order and the id that ties the player's saved progress to it.

#include "liveops/progression/PlayersJourneyChapter.h"

#include <string>
#include <vector>

namespace Vellgate::LiveOps::Progression {

class PlayersJourneyParameters {
public:
    std::vector<PlayersJourneyChapter> _chapters;
    std::string _id;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("PlayersJourneyParameters")
            .Field("_chapters", &PlayersJourneyParameters::_chapters)
            .Field("_id", &PlayersJourneyParameters::_id);
    }
};

} // namespace Vellgate::LiveOps::Progression
