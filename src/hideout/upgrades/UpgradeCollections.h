/*
 * Gives each powerup a collection type that holds its upgrade data by value and offers it in two
 * ways: as named members, and as pointer and name pairs from upgradeFields, through which a caller
 * can walk a collection without knowing its type. Seven collections differ only in prefix and type
 * name, so they share one template base and are declared by a macro. The two with a second upgrade
 * are written out in full.
 */
#pragma once
// The nine powerup upgrade collections of the catalogue data. Every
// powerup has a duration upgrade; the score boost also its power (the
// score multiplier), the drone ride its allowed hits (sold by the purchase
// handler, but no upgrade is built for them).

#include "hideout/upgrades/AbstractUpgradeCollection.h"

namespace Vellgate::Hideout::Upgrades {

// A collection with a duration upgrade only; Derived names the prefix.
template <class Derived>
class DurationUpgradeCollection : public AbstractUpgradeCollection {
public:
    UpgradeParameters duration;

    // Derived is still incomplete when this base is instantiated, so its constants can be used
    // inside function bodies such as this one, but not in the base's own member declarations.
    std::string upgradeIdPrefix() const override { return std::string(Derived::Prefix); }
    std::vector<std::pair<UpgradeParameters*, std::string_view>> upgradeFields() override {
        // The pointer leads into this object, so it is valid only while the collection lives and
        // stays in place. The view refers to a string literal and outlives both.
        return {{&duration, "duration"}};
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        // Each derived class inherits this function and registers under its own TypeName. The base
        // named is AbstractUpgradeCollection, so this template layer does not appear in the
        // reflected hierarchy.
        t.Name(Derived::TypeName)
            .template Base<AbstractUpgradeCollection>()
            .Field("duration", &DurationUpgradeCollection::duration);
    }
};

// Passing the class to its own base is what lets the base read Prefix and TypeName. TypeName is
// the class name turned into text, so renaming a class also changes the name it is reflected
// under: CoinMagnetUpgrades gives "CoinMagnetUpgrades".
#define VELLGATE_DURATION_UPGRADE_COLLECTION(Name, PrefixText)                                                         \
    class Name final : public DurationUpgradeCollection<Name> {                                                        \
    public:                                                                                                            \
        static constexpr std::string_view Prefix = PrefixText;                                                         \
        static constexpr const char* TypeName = #Name;                                                                 \
    };

VELLGATE_DURATION_UPGRADE_COLLECTION(CoinMagnetUpgrades, "coinmagnet")
VELLGATE_DURATION_UPGRADE_COLLECTION(CoinMultiplierUpgrades, "coinmultiplier")
VELLGATE_DURATION_UPGRADE_COLLECTION(DoubleJumpUpgrades, "doublejump")
VELLGATE_DURATION_UPGRADE_COLLECTION(PowerGlovesUpgrades, "powergloves")
VELLGATE_DURATION_UPGRADE_COLLECTION(ShieldUpgrades, "shield")
VELLGATE_DURATION_UPGRADE_COLLECTION(SlowFallUpgrades, "slowfall")
VELLGATE_DURATION_UPGRADE_COLLECTION(SpeedSuitUpgrades, "speedsuit")

#undef VELLGATE_DURATION_UPGRADE_COLLECTION

class DroneRideUpgrades final : public AbstractUpgradeCollection {
public:
    UpgradeParameters duration;
    UpgradeParameters allowedHits;

    std::string upgradeIdPrefix() const override { return "droneride"; }
    std::vector<std::pair<UpgradeParameters*, std::string_view>> upgradeFields() override {
        // Both lists are reported here, although UpgradeHandler builds an upgrade from duration
        // alone.
        return {{&duration, "duration"}, {&allowedHits, "allowedHits"}};
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("DroneRideUpgrades")
            .template Base<AbstractUpgradeCollection>()
            .Field("duration", &DroneRideUpgrades::duration)
            .Field("allowedHits", &DroneRideUpgrades::allowedHits);
    }
};

class ScoreBoostUpgrades final : public AbstractUpgradeCollection {
public:
    UpgradeParameters duration;
    UpgradeParameters power;

    std::string upgradeIdPrefix() const override { return "scoreboost"; }
    std::vector<std::pair<UpgradeParameters*, std::string_view>> upgradeFields() override {
        // UpgradeHandler builds one upgrade from each of these two, which is how nine collections
        // come to ten upgrades.
        return {{&duration, "duration"}, {&power, "power"}};
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("ScoreBoostUpgrades")
            .template Base<AbstractUpgradeCollection>()
            .Field("duration", &ScoreBoostUpgrades::duration)
            .Field("power", &ScoreBoostUpgrades::power);
    }
};

} // namespace Vellgate::Hideout::Upgrades
