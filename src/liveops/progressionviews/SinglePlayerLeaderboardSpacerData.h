#pragma once
// Designer record of the leaderboard popup: how the header row of one
// medal group looks (icon, colour, the medal's name key).

#include "liveops/services/progression/HighscoreMedal.h"
#include "localization/StringIDKey.h"

#include <string>

namespace Vellgate::UI::Core {
class ColorAsset;
}

namespace Vellgate::LiveOps::ProgressionViews {

struct SinglePlayerLeaderboardSpacerData {
    Progression::HighscoreMedal medalTier = Progression::HighscoreMedal::Wood;
    std::string icon;
    UI::Core::ColorAsset* color = nullptr;
    Localization::StringIDKey nameKey;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("SinglePlayerLeaderboardSpacerData")
            .Field("medalTier", &SinglePlayerLeaderboardSpacerData::medalTier)
            .Field("icon", &SinglePlayerLeaderboardSpacerData::icon)
            .Field("color", &SinglePlayerLeaderboardSpacerData::color)
            .Field("nameKey", &SinglePlayerLeaderboardSpacerData::nameKey);
    }
};

} // namespace Vellgate::LiveOps::ProgressionViews
