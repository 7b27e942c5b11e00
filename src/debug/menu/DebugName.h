/*
 * Builds a compile-time tree of tag types and turns a tag into its path string. The tags hold no
 * data and need no instances: the macro gives each group a name constant and an alias to its
 * parent, and TypePath follows the aliases upward until it meets DebugName. The tree is written by
 * hand, since C++ offers no way to ask a nested type what encloses it. Adding a group therefore
 * takes a nested struct and a macro line that names both the struct and its direct parent.
 */
#pragma once
// The debug menu's group tree: each group is a tag type nested in
// DebugName (or in another group), carrying its name and the type it is
// nested in. A marker names its group by such a tag; TypePath turns the
// chain of names below DebugName into the group path, "MetaGame/Dailies".
// Development builds only.

#include "engine/base/Errors.h"

#include <string>
#include <string_view>
#include <type_traits>

// Inside a tag type: its name and the type it is nested in.
#define VG_DEBUG_GROUP(Name, Enclosing)                                                                                \
    static constexpr std::string_view name = #Name;                                                                    \
    using enclosing = Enclosing

namespace Vellgate::Debug {

// The root of the tree, and the mark at which TypePath stops. It has no name or enclosing of its
// own, so it adds nothing to a path, and asking for the path of DebugName itself throws.
struct DebugName {
    struct Logs {
        // The macro turns its first argument into the text of the path part, so renaming a tag
        // here changes the path. The second argument isn't checked against the real nesting. The
        // macro leaves off the last semicolon, which the use supplies.
        VG_DEBUG_GROUP(Logs, DebugName);
    };
    struct InAppPurchases {
        VG_DEBUG_GROUP(InAppPurchases, DebugName);
    };
    struct Time {
        VG_DEBUG_GROUP(Time, DebugName);
    };
    struct Save {
        VG_DEBUG_GROUP(Save, DebugName);
    };
    struct MetaGame {
        // The parent is still an incomplete type where its children name it. That is enough for an
        // alias; its members are looked up only when TypePath is instantiated.
        VG_DEBUG_GROUP(MetaGame, DebugName);
        struct Currencies {
            VG_DEBUG_GROUP(Currencies, MetaGame);
        };
        struct Stats {
            VG_DEBUG_GROUP(Stats, MetaGame);
        };
        struct Onboarding {
            VG_DEBUG_GROUP(Onboarding, MetaGame);
        };
        struct Crew {
            VG_DEBUG_GROUP(Crew, MetaGame);
            struct Skins {
                // The parent must be the direct one. With MetaGame in place of Crew this would
                // still compile, but the path would read "MetaGame/Skins" instead of
                // "MetaGame/Crew/Skins".
                VG_DEBUG_GROUP(Skins, Crew);
                struct Service {
                    VG_DEBUG_GROUP(Service, Skins);
                    struct SelectSkin {
                        // The deepest group: TypePath recurses through five tags and gives
                        // "MetaGame/Crew/Skins/Service/SelectSkin".
                        VG_DEBUG_GROUP(SelectSkin, Service);
                    };
                };
            };
        };
        struct PiggyBank {
            VG_DEBUG_GROUP(PiggyBank, MetaGame);
        };
        struct PlayersJourney {
            VG_DEBUG_GROUP(PlayersJourney, MetaGame);
        };
        struct Energy {
            VG_DEBUG_GROUP(Energy, MetaGame);
        };
        struct Talents {
            VG_DEBUG_GROUP(Talents, MetaGame);
        };
        struct BonusEffects {
            VG_DEBUG_GROUP(BonusEffects, MetaGame);
        };
        struct Dailies {
            VG_DEBUG_GROUP(Dailies, MetaGame);
            struct DailyGift {
                VG_DEBUG_GROUP(DailyGift, Dailies);
            };
            struct DailyGoals {
                VG_DEBUG_GROUP(DailyGoals, Dailies);
            };
            struct DroneDelivery {
                VG_DEBUG_GROUP(DroneDelivery, Dailies);
            };
            struct DailySurprise {
                VG_DEBUG_GROUP(DailySurprise, Dailies);
            };
        };
        struct SeasonPass {
            VG_DEBUG_GROUP(SeasonPass, MetaGame);
            struct XP {
                VG_DEBUG_GROUP(XP, SeasonPass);
            };
        };
        struct Hideout {
            VG_DEBUG_GROUP(Hideout, MetaGame);
            struct Robots {
                // Hideout is looked up from the inside out, so it means MetaGame::Hideout here and
                // not the group of the same name under UI.
                VG_DEBUG_GROUP(Robots, Hideout);
            };
            struct Missions {
                VG_DEBUG_GROUP(Missions, Hideout);
            };
            struct Workshop {
                VG_DEBUG_GROUP(Workshop, Hideout);
            };
            struct Vaults {
                VG_DEBUG_GROUP(Vaults, Hideout);
            };
            struct Research {
                VG_DEBUG_GROUP(Research, Hideout);
            };
        };
    };
    struct Game {
        VG_DEBUG_GROUP(Game, DebugName);
        struct RunData {
            VG_DEBUG_GROUP(RunData, Game);
        };
        struct Pickups {
            VG_DEBUG_GROUP(Pickups, Game);
        };
        struct Powerups {
            VG_DEBUG_GROUP(Powerups, Game);
            struct Start {
                VG_DEBUG_GROUP(Start, Powerups);
            };
            struct ForceSpawn {
                VG_DEBUG_GROUP(ForceSpawn, Powerups);
            };
            struct InfiniteDuration {
                VG_DEBUG_GROUP(InfiniteDuration, Powerups);
            };
            struct Unlocks {
                VG_DEBUG_GROUP(Unlocks, Powerups);
            };
        };
        struct Areas {
            VG_DEBUG_GROUP(Areas, Game);
            struct Main {
                VG_DEBUG_GROUP(Main, Areas);
            };
            struct Underground {
                VG_DEBUG_GROUP(Underground, Areas);
            };
            struct Rooftops {
                VG_DEBUG_GROUP(Rooftops, Areas);
            };
            struct MegacorpHQ {
                VG_DEBUG_GROUP(MegacorpHQ, Areas);
            };
        };
    };
    struct Events {
        VG_DEBUG_GROUP(Events, DebugName);
        struct Hub {
            VG_DEBUG_GROUP(Hub, Events);
        };
        struct ChallengeEvents {
            VG_DEBUG_GROUP(ChallengeEvents, Events);
        };
        struct BonusEvents {
            VG_DEBUG_GROUP(BonusEvents, Events);
        };
    };
    struct Quality {
        VG_DEBUG_GROUP(Quality, DebugName);
        struct Camera {
            VG_DEBUG_GROUP(Camera, Quality);
        };
        struct PostProcessing {
            VG_DEBUG_GROUP(PostProcessing, Quality);
        };
        struct Settings {
            VG_DEBUG_GROUP(Settings, Quality);
        };
    };
    struct UI {
        VG_DEBUG_GROUP(UI, DebugName);
        struct SlideIns {
            VG_DEBUG_GROUP(SlideIns, UI);
        };
        struct InGameFeedback {
            VG_DEBUG_GROUP(InGameFeedback, UI);
        };
        struct SafeArea {
            VG_DEBUG_GROUP(SafeArea, UI);
        };
        struct Popups {
            VG_DEBUG_GROUP(Popups, UI);
        };
        struct Screens {
            VG_DEBUG_GROUP(Screens, UI);
        };
        struct BackgroundEffect {
            VG_DEBUG_GROUP(BackgroundEffect, UI);
        };
        struct Hideout {
            // Groups may share a last name as long as their parents differ: this one is
            // "UI/Hideout", the other "MetaGame/Hideout".
            VG_DEBUG_GROUP(Hideout, UI);
        };
        struct Celebrations {
            VG_DEBUG_GROUP(Celebrations, UI);
            struct Misc {
                VG_DEBUG_GROUP(Misc, Celebrations);
            };
            struct AreaUnlocks {
                VG_DEBUG_GROUP(AreaUnlocks, Celebrations);
            };
            struct PowerupUnlocks {
                VG_DEBUG_GROUP(PowerupUnlocks, Celebrations);
            };
            struct HideoutUnlocks {
                VG_DEBUG_GROUP(HideoutUnlocks, Celebrations);
            };
        };
    };
    struct ExternalServices {
        VG_DEBUG_GROUP(ExternalServices, DebugName);
        struct Updates {
            VG_DEBUG_GROUP(Updates, ExternalServices);
        };
        struct Reminders {
            VG_DEBUG_GROUP(Reminders, ExternalServices);
        };
        struct OnlineSettings {
            VG_DEBUG_GROUP(OnlineSettings, ExternalServices);
        };
        struct PromoCodes {
            VG_DEBUG_GROUP(PromoCodes, ExternalServices);
        };
        struct AnalyticsSdk {
            VG_DEBUG_GROUP(AnalyticsSdk, ExternalServices);
        };
        struct Reviews {
            VG_DEBUG_GROUP(Reviews, ExternalServices);
        };
        struct Ads {
            VG_DEBUG_GROUP(Ads, ExternalServices);
            struct InGameAds {
                // Gives "ExternalServices/Ads/InGameAds"; the plain Ads tag remains usable as a
                // group of its own.
                VG_DEBUG_GROUP(InGameAds, Ads);
            };
        };
    };
    struct Debugging {
        VG_DEBUG_GROUP(Debugging, DebugName);
        struct AreaData {
            VG_DEBUG_GROUP(AreaData, Debugging);
        };
        struct DelegateCrawler {
            VG_DEBUG_GROUP(DelegateCrawler, Debugging);
        };
        struct Particles {
            VG_DEBUG_GROUP(Particles, Debugging);
        };
        struct Memory {
            VG_DEBUG_GROUP(Memory, Debugging);
        };
        struct DebugAttributes {
            VG_DEBUG_GROUP(DebugAttributes, Debugging);
        };
        struct LootTables {
            VG_DEBUG_GROUP(LootTables, Debugging);
        };
        struct LevelGeneration {
            VG_DEBUG_GROUP(LevelGeneration, Debugging);
        };
        struct Performance {
            VG_DEBUG_GROUP(Performance, Debugging);
            struct BenchmarkTest {
                VG_DEBUG_GROUP(BenchmarkTest, Performance);
            };
        };
    };
};

namespace Detail {
// Chosen when T has no member type called enclosing, as with DebugName, int or a nested struct
// that lacks the macro line. A missing macro line is thus no compile error by itself.
template <class T, class = void>
struct IsNested : std::false_type {};
// Preferred when T::enclosing names a type; otherwise the substitution fails silently and the
// primary template above is used. It proves just that the alias exists, not that the chain ends at
// DebugName.
template <class T>
struct IsNested<T, std::void_t<typename T::enclosing>> : std::true_type {};
} // namespace Detail

// The group path of a tag type. Fails: a type not nested in DebugName
// (directly or through other groups) is ArgumentError("Type must be nested
// in DebugName").
template <class Tag>
std::string TypePath() {
    // The branches are picked at compile time, and the discarded ones aren't instantiated. Without
    // constexpr, the later branches would fail to compile for a type without enclosing.
    if constexpr (!Detail::IsNested<Tag>::value) {
        // Raised at run time, when the path is asked for. A chain that ends at some other type
        // gets here too: the recursion reaches that type, finds no enclosing and throws from
        // there.
        throw Engine::ArgumentError("Type must be nested in DebugName");
    } else if constexpr (std::is_same_v<typename Tag::enclosing, DebugName>) {
        // The end of the recursion: a direct child of DebugName gives its bare name, without a
        // leading slash.
        return std::string(Tag::name);
    } else {
        // The parent's path is built first and this name is put after it. For DailyGift, Dailies
        // gives "MetaGame/Dailies" (from "MetaGame" plus its own name), and the result is
        // "MetaGame/Dailies/DailyGift". A tag that named itself as its parent would never reach
        // the end.
        return TypePath<typename Tag::enclosing>() + "/" + std::string(Tag::name);
    }
}

} // namespace Vellgate::Debug
