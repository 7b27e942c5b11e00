/*
 * Turns the score, the distance and the coins of a run into text by handing each to a shared
 * formatter; the distance call takes no strings object from the caller, and nothing is kept
 * between calls.
 */
#include "ui/run/RunFigureTexts.h"

#include "core/util/NumberExtensions.h"
#include "localization/StringID.h"
#include "ui/core/LocalizedText.h"

namespace Vellgate::UI::Run {

using Core::LocalizedText;
using Localization::StringID;

std::string RunFigureTexts::Score(const Localization::IStrings& strings, int score) {
    return LocalizedText::WithNumber(strings, StringID::Score, score);
}

std::string RunFigureTexts::Distance(int meters) {
    return Vellgate::Core::Util::NumberExtensions::ToFormattedMetricDistance(meters);
}

std::string RunFigureTexts::Coins(const Localization::IStrings& strings, int coins) {
    return LocalizedText::WithNumber(strings, StringID::CurrencyCoins, coins);
}

} // namespace Vellgate::UI::Run
