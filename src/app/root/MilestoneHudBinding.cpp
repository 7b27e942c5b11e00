/*
 * Connects the HUD's milestone, vault, speed and next-goal widgets to game services through
 * class-wide callbacks. Wire installs them once, and each callback finds its service or run when
 * the widget asks, falling back to null, zero, false or an empty value where Bound finds no
 * binding. The milestone manager is the exception, with a direct lookup that has no such fallback.
 * The next-goal sources combine several services: the leaderboard supplies goals and timing, while
 * game speed and run data turn that timing into a score.
 */
#include "app/root/MilestoneHudBinding.h"

#include "app/root/Service.h"
#include "core/injection/Resolver.h"
#include "economy/CoinBagParameters.h"
#include "economy/CoinParameters.h"
#include "economy/InRunCurrencyLootParameters.h"
#include "economy/VaultInRunLootParameters.h"
#include "economy/VaultLootParameters.h"
#include "hideout/upgrades/IVaultParameterProvider.h"
#include "hideout/upgrades/IVaultService.h"
#include "hideout/vaults/VaultParameters.h"
#include "level/IMilestoneManager.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"
#include "liveops/services/progression/SinglePlayerLeaderboardEntry.h"
#include "run/IRunData.h"
#include "run/IRunProvider.h"
#include "run/Run.h"
#include "run/character/ICharacter.h"
#include "run/level/GameData.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/ILevel.h"
#include "ui/core/MilestonePickupIngameFeedbackTransition.h"
#include "ui/run/IngameScreen.h"
#include "ui/run/MilestoneFeedbackAnimator.h"
#include "ui/run/NextScoreGoalUI.h"
#include "ui/run/SpeedGauge.h"
#include "ui/run/VaultDisplay.h"

namespace Vellgate::App::Root {

namespace {

// The bound service when asked (the container keeps it), or null while
// its subsystem binds none.
template <class T>
std::function<T*()> Bound(Core::Injection::Resolver& r) {
    // Decided while wiring, so a service bound after Wire stays null to these callbacks. The raw
    // pointer is valid because the container keeps its instance.
    if (!r.HasBinding<T>()) return [] { return static_cast<T*>(nullptr); };
    return [] { return Service::Get<T>().get(); };
}

// A plain function, so its address can serve as the provider for both the screen and the
// transition. It makes no binding check, so the manager must be bound before either asks.
Level::IMilestoneManager* MilestoneManager() { return Service::Get<Level::IMilestoneManager>().get(); }

// Sorts a reward for the banner's animator. Null loot, or loot that is neither a vault nor an
// in-run currency, keeps the kind a new LootKind starts with.
UI::Run::MilestoneFeedbackAnimator::LootKind KindOf(const Economy::LootParameters* loot) {
    using Kind = UI::Run::MilestoneFeedbackAnimator::LootKind::Kind;
    UI::Run::MilestoneFeedbackAnimator::LootKind kind;
    // Set before the sorting, so it applies whatever kind the loot turns out to be.
    kind.isModified = loot && loot->isModified();
    if (const auto* vault = dynamic_cast<const Economy::VaultInRunLootParameters*>(loot)) {
        kind.kind = Kind::Vault;
        kind.vaultType = vault->vaultType;
        kind.vaultIcon = vault->icon();
    } else if (const auto* currency = dynamic_cast<const Economy::InRunCurrencyLootParameters*>(loot)) {
        const Economy::CurrencyParameters* type = currency->currencyType();
        // Single coins and coin bags count alike as coins. A null currency type fails both casts
        // and so lands in OtherInRunCurrency.
        const bool coins =
            dynamic_cast<const Economy::CoinParameters*>(type) || dynamic_cast<const Economy::CoinBagParameters*>(type);
        kind.kind = coins ? Kind::Coins : Kind::OtherInRunCurrency;
    }
    return kind;
}

} // namespace

void MilestoneHudBinding::Wire(Core::Injection::Resolver& r) {
    UI::Run::IngameScreen::SetMilestoneManagerProvider(&MilestoneManager);
    UI::Core::MilestonePickupIngameFeedbackTransition::InitializeType(&MilestoneManager);
    UI::Run::MilestoneFeedbackAnimator::InitializeType(&KindOf);

    // The first callback gives a vault's icon, or an empty string when the provider, the
    // parameters or the loot vault is missing; the second gives the count, or zero without a vault
    // service.
    UI::Run::VaultDisplay::InitializeType(
        [parameters = (Bound<Hideout::Upgrades::IVaultParameterProvider>(r))](Hideout::Upgrades::VaultType type) {
            Hideout::Upgrades::IVaultParameterProvider* provider = parameters();
            const Hideout::Vaults::VaultParameters* vault = provider ? provider->GetVaultParameters(type) : nullptr;
            return vault && vault->lootVault() ? vault->lootVault()->icon() : std::string();
        },
        [vaults = (Bound<Hideout::Upgrades::IVaultService>(r))](Hideout::Upgrades::VaultType type) {
            Hideout::Upgrades::IVaultService* service = vaults();
            return service ? service->GetVaultCount(type) : 0;
        });

    // Shared by the speed gauge and the next-goal widget, each of which keeps its own copy of the
    // function.
    std::function<Run::IRunProvider*()> runs = (Bound<Run::IRunProvider>(r));
    // The runner is looked up only at the moment of subscribing. With no runner yet the gauge gets
    // an empty subscription and hears nothing, and a subscription made for one runner does not
    // carry over to the next, so it has to be made again for each run.
    UI::Run::SpeedGauge::InitializeType([runs](std::function<void()> handler) {
        Run::IRunProvider* provider = runs();
        Run::Run* run = provider ? provider->GetCurrentRun() : nullptr;
        Run::Level::ILevel* level = run ? run->level() : nullptr;
        Run::Character::ICharacter* runner = level ? level->character() : nullptr;
        if (!runner) return Engine::Subscription();
        // The collision type is dropped, as the gauge only needs to know that a stumble happened.
        return runner->onStumble().Subscribe(
            [handler = std::move(handler)](Run::Character::CollisionType) { handler(); });
    });

    UI::Run::NextScoreGoalUI::Sources sources;
    std::function<LiveOps::Progression::ISinglePlayerLeaderboardService*()> leaderboard =
        (Bound<LiveOps::Progression::ISinglePlayerLeaderboardService>(r));
    sources.highscore = [leaderboard] { return leaderboard() ? leaderboard()->currentHighscore() : 0; };
    // Copies score and medal out of the entry, so the widget holds no pointer into the
    // leaderboard. No service and no further goal look the same to it: no value.
    sources.nextGoalFromScore = [leaderboard](int score) -> std::optional<UI::Run::NextScoreGoalUI::Goal> {
        const LiveOps::Progression::SinglePlayerLeaderboardEntry* entry =
            leaderboard() ? leaderboard()->GetNextGoalFromScore(score) : nullptr;
        if (!entry) return std::nullopt;
        return UI::Run::NextScoreGoalUI::Goal{entry->score, entry->medal};
    };
    sources.leaderboardUnlocked = [leaderboard] { return leaderboard() && leaderboard()->isUnlocked(); };
    std::function<Run::Level::IGameSpeedProvider*()> speed = (Bound<Run::Level::IGameSpeedProvider>(r));
    std::function<Run::Level::GameData*()> gameData = (Bound<Run::Level::GameData>(r));
    // Works out how much score the run gains at its present speed during the leaderboard's lead
    // time, so the margin grows as the runner gets faster. A speed of 20 and a time of 3 give 60
    // world units, which become run distance and then score.
    sources.scoreBeforeShowing = [leaderboard, speed, gameData, runs] {
        Run::Run* run = runs() ? runs()->GetCurrentRun() : nullptr;
        const Run::IRunData* data = run ? run->runData() : nullptr;
        // All four parts are needed for the conversion; if one is missing the margin is zero.
        if (!leaderboard() || !speed() || !gameData() || !data) return 0;
        const float units = speed()->gameSpeed() * leaderboard()->timeBeforeShowingNextGoalUI();
        // The cast drops the fraction: 149.8 becomes 149.
        return static_cast<int>(data->ConvertDistanceToScore(gameData()->ConvertWorldUnitsToRunDistance(units)));
    };
    UI::Run::NextScoreGoalUI::InitializeType(std::move(sources));
}

} // namespace Vellgate::App::Root
