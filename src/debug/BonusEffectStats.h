#pragma once
// The lines of the bonus-effect stats popup as a model, without views.
//
// BonusEffectStatsInfo<T> is one line: its name key, the composite format
// of its value ({0} is the value's text), a value function and a
// shown-when function, both evaluated at every read. The value's text is
// the type's plain text (a float: the general format, at most seven
// significant digits); a format that does not take it shows as written.
//
// BonusEffectStats::Build makes the six groups in display order (score 13
// lines, coins 4, power-up durations 9, XP 3, rewards 5, gameplay 6) over
// the bonus-effect service and the season, weekend and stumble figures it
// is handed; Rows walks them now: for every group with a shown line its
// headline, then each shown line, light for the 1st, 3rd, ... shown line
// of the group and dark for the 2nd, 4th, ...

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Crew {
class IBonusEffectService;
}

namespace Vellgate::Debug {

template <class T>
class BonusEffectStatsInfo {
public:
    BonusEffectStatsInfo(std::string displayNameKey, std::string valueFormat, std::function<T()> value,
                         std::function<bool()> effectActive, bool displayValue)
        : _displayNameKey(std::move(displayNameKey)), _valueFormat(std::move(valueFormat)),
          _displayEffectValueProvider(std::move(value)), _effectActiveProvider(std::move(effectActive)),
          _displayValue(displayValue) {}

    const std::string& displayNameKey() const { return _displayNameKey; }
    bool effectActive() const { return _effectActiveProvider && _effectActiveProvider(); }
    std::string GetDisplayValueFormatted() const;

private:
    std::string _displayNameKey;
    std::string _valueFormat;
    std::function<T()> _displayEffectValueProvider;
    std::function<bool()> _effectActiveProvider;
    bool _displayValue = true;
};

struct BonusEffectStatsGroup {
    enum class Kind { Score, Coins, PowerupDurations, Xp, Rewards, Gameplay };
    Kind kind;
    std::string headlineKey;
    std::vector<BonusEffectStatsInfo<float>> lines;
};

class BonusEffectStats {
public:
    struct Sources {
        std::shared_ptr<const Crew::IBonusEffectService> bonusEffects;
        std::function<std::optional<std::string>()> currentSeasonId;
        std::function<float(const std::string& seasonId)> seasonBaseXpMultiplier;
        std::function<float()> weekendXpBonus;
        // The runner's danger recovery time and the cap of its reduction.
        std::function<std::pair<float, float>()> stumbleTimes;
    };
    // The value formats: the three shared ones and the three of one line each.
    struct Formats {
        std::string percentage;
        std::string plusPercentage;
        std::string plusValue;
        std::string shieldCoin;
        std::string reduceStumble;
        std::string xValue;
    };
    struct Row {
        bool headline = false;
        BonusEffectStatsGroup::Kind group = BonusEffectStatsGroup::Kind::Score;
        // The headline's or the line's text key.
        std::string key;
        std::string value;
        bool dark = false;
        bool operator==(const Row&) const = default;
    };

    static std::vector<BonusEffectStatsGroup> Build(const Sources& sources, const Formats& formats);
    static std::vector<Row> Rows(const std::vector<BonusEffectStatsGroup>& groups);
};

extern template class BonusEffectStatsInfo<float>;

} // namespace Vellgate::Debug
