#pragma once
// How the in-run HUD and the game-over screen write a run's figures: the
// score and the coins after their words ("Score", "CurrencyCoins"), the
// distance in the loaded meter format ("HighscoreLengthFormat").

#include <string>

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Run {

class RunFigureTexts {
public:
    static std::string Score(const Localization::IStrings& strings, int score);
    static std::string Distance(int meters);
    static std::string Coins(const Localization::IStrings& strings, int coins);
};

} // namespace Vellgate::UI::Run
