/*
 * Answers questions about one character by combining its fixed parameters with the state record
 * looked up in the save on each call, so level, stars and unlock state are not cached here.
 * Changes replace the whole record through setCharacterState, and events are raised after the
 * record is stored, so listeners read the new state. The object itself remembers just the two
 * upgrade flags behind the newly-upgradeable badge. Purchases and assignment checks also need the
 * shared services, so InitializeType has to run before them.
 */
#include "crew/CharacterData.h"

#include "core/injection/LazyService.h"
#include "core/logging/Log.h"
#include "crew/CharacterEventArgs.h"
#include "crew/CharacterEvolutions.h"
#include "crew/CharacterParameters.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/ICharacterEventInvoker.h"
#include "crew/ICharacterSaveData.h"
#include "crew/ICrewAnalytics.h"
#include "crew/IScoreMultiplierTokens.h"
#include "economy/records/INewItemFlags.h"
#include "economy/records/IPlayerCurrencySnapshotAnalytics.h"
#include "economy/records/IWallet.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "hideout/assignments/AssignmentService.h"

namespace Vellgate::Crew {

namespace {

struct TypeServices {
    Core::Injection::LazyService<Economy::IWallet> wallet;
    Core::Injection::LazyService<Hideout::Assignments::AssignmentService> assignments;
    Core::Injection::LazyService<IScoreMultiplierTokens> multiplierTokens;
    Core::Injection::LazyService<ICrewAnalytics> crewAnalytics;
    Core::Injection::LazyService<Economy::IPlayerCurrencySnapshotAnalytics> currencySnapshots;
};

// Built on the first call and shared by all characters; its services have no providers until
// InitializeType assigns them.
TypeServices& Shared() {
    static TypeServices services;
    return services;
}

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("CharacterData");
    return *log;
}

} // namespace

CharacterData::CharacterData(const CharacterParameters* parameters, ICharacterSaveData* save,
                             Economy::INewItemFlags* inventory, ICharacterEventInvoker* characterEvents)
    : _parameters(parameters), _save(save), _inventory(inventory), _characterEvents(characterEvents) {
    // The save and the inventory are reported under the same argument name, so the error does not
    // tell which of the two was null.
    if (!_save || !_inventory) throw Engine::ArgumentNullError("saveGame");
    if (!_parameters) throw Engine::ArgumentNullError("parameters");
    if (!_characterEvents) throw Engine::ArgumentNullError("characterEvents");
}

const std::string& CharacterData::id() const { return _parameters->id(); }

// The result points into the save's map, so a later setCharacterState for this character changes
// what it shows. Don't hold it across a change.
const CharacterState* CharacterData::characterState() const {
    const auto& states = _save->characters();
    if (!states) return nullptr;
    const auto found = states->find(id());
    return found == states->end() ? nullptr : &found->second;
}

void CharacterData::setCharacterState(const CharacterState& state) {
    auto& states = _save->characters();
    if (!states) states.emplace();
    states->insert_or_assign(id(), state);
}

const CharacterState& CharacterData::RequireState() const {
    const CharacterState* state = characterState();
    if (!state) throw Engine::InvalidOperationError("Character " + id() + " has no saved state.");
    return *state;
}

// An initially unlocked character is answered before the save is read, so this works for it even
// without a saved state; level and the celebration state still need one.
bool CharacterData::isUnlocked() const { return _parameters->initiallyUnlocked() || RequireState().isUnlocked(); }

Hideout::Assignments::IAssignment* CharacterData::currentAssignment() const {
    // The call's own result is not read: the null set here stands for "free" unless an assignment
    // is filled in.
    Hideout::Assignments::IAssignment* assignment = nullptr;
    Shared().assignments.Get("Characters have no assignment service yet.").TryGetAssignment(*this, assignment);
    return assignment;
}

bool CharacterData::isAssignable() const { return isUnlocked() && currentAssignment() == nullptr; }

int CharacterData::level() const { return RequireState().level(); }

int CharacterData::maxLevel() const {
    const CharacterEvolutions* table = evolutions();
    // Without a table or levels the maximum is 0, which makes maxStars 0 as well and leaves
    // nothing to buy.
    return table && table->count() > 0 ? table->GetMaxLevel(1) : 0;
}

const CharacterEvolutionLevel* CharacterData::nextLevel() const {
    const int current = level();
    // This check also protects the dereference below: without a table maxLevel is 0, so a level of
    // 0 or more returns here.
    if (current >= maxLevel()) return nullptr;
    return &evolutions()->GetLevel(1, current + 1);
}

int CharacterData::missionPowerProvided() const {
    const CharacterEvolutions* table = evolutions();
    return table ? table->GetLevel(1, level()).missionPower() : 0;
}

const Abilities::EffectiveAbility* CharacterData::ability() const { return _parameters->GetEffectiveAbility(stars()); }

const Hideout::ColorAffinity* CharacterData::colorAffinity() const { return _parameters->colorAffinity(); }

bool CharacterData::canLevelUp() const {
    const CharacterEvolutionLevel* next = nextLevel();
    // Cheapest test first: the wallet is asked last, and not at all at the maximum level or while
    // the character is locked or busy.
    return next && isAssignable() &&
           Shared().wallet.Get("Characters have no wallet yet.").CanSpend(next->levelUpPrice());
}

UnlockCelebrationState CharacterData::unlockCelebrationState() const {
    const CharacterState& state = RequireState();
    // Initially unlocked characters count as already celebrated, whatever the saved flags say.
    if (_parameters->initiallyUnlocked() || state.wasUnlockCelebrated()) return UnlockCelebrationState::Completed;
    return state.isUnlocked() ? UnlockCelebrationState::Pending : UnlockCelebrationState::Locked;
}

bool CharacterData::newlyUpgradeable() {
    RefreshNewlyUpgradable();
    return _newlyUpgradeable;
}

const std::string& CharacterData::displayName() const { return _parameters->displayName(); }
int CharacterData::uiPriority() const { return _parameters->uiPriority(); }
CharacterUnlockOrigin CharacterData::unlockOrigin() const { return _parameters->unlockOrigin(); }
const CharacterEvolutions* CharacterData::evolutions() const { return _parameters->evolutions(); }
Economy::CurrencyLootParameters* CharacterData::currencyLootParameters() const {
    return _parameters->currencyLootParameters();
}
Economy::UnlockCharacterLootParameters* CharacterData::characterLootParameter() const {
    return _parameters->characterLootParameter();
}

void CharacterData::Unlock() {
    const CharacterState& state = RequireState();
    // Tests the saved flag and not isUnlocked(), so an initially unlocked character whose record
    // says locked still goes through the steps below.
    if (state.isUnlocked()) return;
    setCharacterState(state.With(true, false));
    _inventory->SetIsNew(id(), true);
    _characterEvents->InvokeCharacterUnlocked(CharacterUnlockedEventArgs{this});
}

void CharacterData::UnlockCelebrated() { setCharacterState(RequireState().With(std::nullopt, true)); }

bool CharacterData::TryPurchaseLevel() {
    // Taken as a copy because RequireState returns a reference into the save's map, and this
    // method replaces that record further down.
    const CharacterState state = RequireState();
    const CharacterEvolutionLevel* next = nextLevel();
    if (!next) return false;
    // Only the guarded crew view offers the purchase, and not while the
    // character works: a crew's power must not change mid-mission.
    if (currentAssignment()) return false;
    const int newLevel = state.level() + 1;
    const std::string purchaseName = Engine::Format("{0} Level {1}", id(), newLevel);
    // The spend is the last step that can refuse, and nothing has been changed before it, so
    // returning false needs no undo.
    if (!Shared()
             .wallet.Get("Characters have no wallet yet.")
             .TrySpend(WalletSource, purchaseName, next->levelUpPrice()))
        return false;
    setCharacterState(state.With(std::nullopt, std::nullopt, newLevel));
    // Sampled again at the new level without raising the badge. If the following level is
    // affordable too, the next refresh sees true before and after and stays quiet; if not, the
    // badge can rise once it becomes affordable.
    _canUpgrade = UpgradeableNow();
    Shared()
        .multiplierTokens.Get("Characters have no score multiplier yet.")
        .AddScoreMultiplierTokens(next->multiplierTokensAwarded());
    // Integer division gives the star count: level 19 logs "1" and level 20 logs "2".
    Shared()
        .crewAnalytics.Get("Characters have no crew analytics yet.")
        .LogCharacterLevelUp(displayName(), std::to_string(newLevel / AmountOfLevelsPerStar), newLevel);
    Shared()
        .currencySnapshots.Get("Characters have no currency snapshots yet.")
        .LogSnapshot(Economy::PlayerCurrencySnapshotTrigger::CharacterLeveledUp);
    _characterEvents->InvokeCharacterLeveledUp(CharacterLeveledUpEventArgs{this});
    return true;
}

void CharacterData::RefreshNewlyUpgradable() {
    // While the badge is up nothing is sampled, so losing the means to upgrade does not take it
    // down.
    if (_newlyUpgradeable) return;
    const bool now = UpgradeableNow();
    const std::optional<bool> before = _canUpgrade;
    _canUpgrade = now;
    // Never checked counts as not upgradeable: empty then true raises the badge, false then true
    // raises it, true then true does not.
    if (now && !before.value_or(false)) _newlyUpgradeable = true;
}

void CharacterData::Seen() {
    // Storing the current answer keeps the next refresh from raising the badge again for the same
    // chance; it must first drop to false and come back.
    _canUpgrade = UpgradeableNow();
    _newlyUpgradeable = false;
}

const Engine::SceneObject* CharacterData::uiTemplate() const {
    const CharacterSkinParameters* skin = GetSelectedSkinData();
    return skin ? skin->uiCharacterTemplate : nullptr;
}

const CharacterSkinParameters* CharacterData::GetSelectedSkinData() const {
    const auto& skins = _save->selectedSkins();
    if (skins) {
        const auto found = skins->find(id());
        if (found != skins->end()) {
            for (const CharacterSkinParameters* skin : _parameters->GetSkins())
                if (skin && skin->id() == found->second) return skin;
            // The stale id is left in the save, so the error is logged again on each call until
            // another skin is stored.
            ClassLog().Error("Character " + id() + " does not have a skin with the name: " + found->second +
                             "; it wears its default skin");
        }
    }
    return _parameters->GetDefaultSkinParameters();
}

void CharacterData::SelectSkin(std::string_view skinId) {
    const CharacterSkinParameters* current = GetSelectedSkinData();
    // Compares with the skin actually worn, so picking the default while nothing is stored returns
    // here, with no save entry and no events.
    if (current && current->id() == skinId) return;
    // Looked up before the save is touched, because an unknown id throws here.
    const CharacterSkinParameters& skin = _parameters->GetSkinParameters(skinId);
    auto& skins = _save->selectedSkins();
    if (!skins) skins.emplace();
    skins->insert_or_assign(id(), skin.id());
    _presentationChanged.Publish(skin.characterModelTemplate);
    _selectedSkinChanged.Publish(skin);
}

const std::vector<CharacterSkinParameters*>& CharacterData::GetAllSkins() const { return _parameters->GetSkins(); }

// Reads the level, so it throws for a character without a saved state.
std::string CharacterData::ToString() const {
    return Engine::Format("{0} ({1}), {2}, level {3}", displayName(), id(), isUnlocked() ? "unlocked" : "locked",
                          level());
}

void CharacterData::InitializeType(Engine::Provider<Economy::IWallet> wallet,
                                   Engine::Provider<Hideout::Assignments::AssignmentService> assignments,
                                   Engine::Provider<IScoreMultiplierTokens> multiplierTokens,
                                   Engine::Provider<ICrewAnalytics> crewAnalytics,
                                   Engine::Provider<Economy::IPlayerCurrencySnapshotAnalytics> currencySnapshots) {
    // Replaces all five services in one assignment, so nothing from an earlier call remains in
    // use.
    Shared() = TypeServices{{std::move(wallet), nullptr},
                            {std::move(assignments), nullptr},
                            {std::move(multiplierTokens), nullptr},
                            {std::move(crewAnalytics), nullptr},
                            {std::move(currencySnapshots), nullptr}};
}

void CharacterData::ResetTypeForTests() { Shared() = TypeServices{}; }

} // namespace Vellgate::Crew
