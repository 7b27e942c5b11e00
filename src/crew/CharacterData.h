#pragma once
// One crew character: at once a runner the player can choose and a crew
// member the hideout can assign. It joins the character's designer data
// (CharacterParameters) with its saved state (a CharacterState under its
// id in the save's character record) and derives from them what the game
// asks: unlock state, level, stars (one per 10 levels), mission power,
// ability, colour, the selected skin, whether a level can be bought now
// and whether it is busy on an assignment. Made only by the character
// service, one per character, for the life of the application.
//
// Its state changes (unlock, celebration, level, skin) go to the save's
// in-memory record as new CharacterState records; none writes the file,
// the save game's next write does.
//
// Events: onPresentationChanged(model) then onSelectedSkinChanged(skin)
// when another skin is selected; the leveled-up and unlocked events go
// through the character service (ICharacterEventInvoker).
//
// Services: the wallet, the assignment service, the meta multiplier's
// tokens and the two analytics, shared by all characters, come through
// InitializeType and are resolved on first use.
//
// Fails: a null parameters, save or event invoker is an ArgumentNullError
// for "parameters", "saveGame" or "characterEvents". A character without a
// saved state cannot be read (InvalidOperationError); the service creates
// every state at start-up. GetSkinParameters with an unknown id is an
// ArgumentError (CharacterParameters), also from SelectSkin, which then
// stores nothing. A stored selected-skin id that no longer exists reads as
// the default skin, with an error logged.

#include "crew/CharacterState.h"
#include "crew/IAssigneeStats.h"
#include "crew/UnlockCelebrationState.h"
#include "crew/abilities/IAble.h"
#include "engine/base/Event.h"
#include "engine/reflect/Provider.h"
#include "hideout/IColorAffinity.h"
#include "hideout/IMissionAssignee.h"
#include "hideout/IResearchAssignee.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
}
namespace Vellgate::Economy {
class CurrencyLootParameters;
class INewItemFlags;
class IPlayerCurrencySnapshotAnalytics;
class IWallet;
class UnlockCharacterLootParameters;
} // namespace Vellgate::Economy
namespace Vellgate::Hideout::Assignments {
class AssignmentService;
class IAssignment;
} // namespace Vellgate::Hideout::Assignments

namespace Vellgate::Crew {

class CharacterEvolutionLevel;
class CharacterEvolutions;
class CharacterParameters;
class CharacterSkinParameters;
class ICharacterEventInvoker;
class ICharacterSaveData;
class ICrewAnalytics;
class IScoreMultiplierTokens;
enum class CharacterUnlockOrigin;

class CharacterData final : public Hideout::IMissionAssignee,
                            public Hideout::IResearchAssignee,
                            public Hideout::IColorAffinity,
                            public Abilities::IAble,
                            public IAssigneeStats {
public:
    static constexpr int AmountOfLevelsPerStar = 10;
    static constexpr const char* WalletSource = "CharacterData";

    CharacterData(const CharacterParameters* parameters, ICharacterSaveData* save, Economy::INewItemFlags* inventory,
                  ICharacterEventInvoker* characterEvents);
    CharacterData(const CharacterData&) = delete;
    CharacterData& operator=(const CharacterData&) = delete;

    Engine::EventView<Engine::SceneObject*> onPresentationChanged() { return _presentationChanged.view(); }
    Engine::EventView<const CharacterSkinParameters&> onSelectedSkinChanged() { return _selectedSkinChanged.view(); }

    const std::string& id() const override;
    const std::string& assigneeId() const override { return id(); }
    // Null when the save holds no state for the character.
    const CharacterState* characterState() const;
    void setCharacterState(const CharacterState& state);

    bool isUnlocked() const override;
    // Null when the character is free.
    Hideout::Assignments::IAssignment* currentAssignment() const override;
    bool isAssignable() const override;
    int level() const override;
    int maxLevel() const override;
    // Null at the maximum level.
    const CharacterEvolutionLevel* nextLevel() const;
    bool hasNextLevel() const override { return nextLevel() != nullptr; }
    int stars() const override { return level() / AmountOfLevelsPerStar; }
    int maxStars() const override { return maxLevel() / AmountOfLevelsPerStar; }
    bool giveStarNextLevel() const { return (level() + 1) % AmountOfLevelsPerStar == 0; }
    int missionPowerProvided() const override;
    const Abilities::EffectiveAbility* ability() const override;
    const Hideout::ColorAffinity* colorAffinity() const override;
    // A next level exists, the character is free and the wallet can pay it.
    bool canLevelUp() const override;
    UnlockCelebrationState unlockCelebrationState() const;
    // Refreshes the flag first (RefreshNewlyUpgradable).
    bool newlyUpgradeable();

    const std::string& displayName() const override;
    int uiPriority() const;
    CharacterUnlockOrigin unlockOrigin() const;
    const CharacterEvolutions* evolutions() const;
    const CharacterParameters& characterParameters() const { return *_parameters; }
    // The reward kind of the character's tokens; null when it has none.
    Economy::CurrencyLootParameters* currencyLootParameters() const;
    // The reward kind that unlocks the character; null when it has none.
    Economy::UnlockCharacterLootParameters* characterLootParameter() const;

    // Stores the unlocked state, marks the character new in the inventory
    // and raises the unlocked event; nothing when the saved state already
    // says unlocked.
    void Unlock();
    void UnlockCelebrated();
    // Buys the next level: false with nothing changed at the maximum level,
    // while the character is on an assignment, or when the wallet refuses.
    // Otherwise, in order: the wallet spend ("CharacterData", "<id> Level
    // <L+1>"), the new state, the level's multiplier tokens, the crew
    // analytics, the currency snapshot (CharacterLeveledUp), the
    // leveled-up event.
    bool TryPurchaseLevel();
    // Raises the newly-upgradeable flag on the change from not upgradeable
    // (or never checked) to upgradeable; it stays until Seen.
    void RefreshNewlyUpgradable();
    void Seen();

    // The stored choice, else the default (first) skin; null for a
    // character without skins.
    const CharacterSkinParameters* GetSelectedSkinData() const;
    // The UI model template of the selected skin; null without one.
    const Engine::SceneObject* uiTemplate() const;
    void SelectSkin(std::string_view skinId);
    const std::vector<CharacterSkinParameters*>& GetAllSkins() const;

    // "{0} ({1}), {2}, level {3}": display name, id, unlocked or locked, level.
    std::string ToString() const;

    static void InitializeType(Engine::Provider<Economy::IWallet> wallet,
                               Engine::Provider<Hideout::Assignments::AssignmentService> assignments,
                               Engine::Provider<IScoreMultiplierTokens> multiplierTokens,
                               Engine::Provider<ICrewAnalytics> crewAnalytics,
                               Engine::Provider<Economy::IPlayerCurrencySnapshotAnalytics> currencySnapshots);
    static void ResetTypeForTests();

private:
    const CharacterState& RequireState() const;
    bool UpgradeableNow() const { return isUnlocked() && canLevelUp(); }

    const CharacterParameters* _parameters;
    ICharacterSaveData* _save;
    Economy::INewItemFlags* _inventory;
    ICharacterEventInvoker* _characterEvents;
    std::optional<bool> _canUpgrade;
    bool _newlyUpgradeable = false;
    Engine::Event<Engine::SceneObject*> _presentationChanged;
    Engine::Event<const CharacterSkinParameters&> _selectedSkinChanged;
};

} // namespace Vellgate::Crew
