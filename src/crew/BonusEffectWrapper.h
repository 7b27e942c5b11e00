#pragma once
// The designer data asset behind a talent or a perk (the base of Talent and
// Perk): it names one bonus-effect kind with its size, builds exactly one
// effect at start-up and switches it on and off through its toggle, which
// keeps the switch in the save under the wrapper's id.
//
// id = classId + "_" + customId: the key of the talent and perk lookups,
// the saved flag and the effect's analyticsName. Initialize (once, by the
// talent service) takes the crew's texts from the provider that
// InitializeType gave (one for all wrappers), builds the effect and the
// toggle, which re-activates a saved id without writing the save.
// Initialize again (another talent service over the same assets) replaces
// the toggle; Release drops it (its effect leaves the service, the save is
// untouched).
//
// GetDescription(tags): the description text with the effect size in
// place of {0}, the size wrapped in each tag in order; without a size the
// text as it is. A description whose placeholders are broken is logged at
// error level and shown unformatted.
//
// Fails: Activate or Deactivate before Initialize is an
// InvalidOperationError naming the id; the kinds that name a lane or a
// powerup throw their ArgumentOutOfRangeError from Initialize (DataProblem
// says the same for the content check).

#include "engine/reflect/Provider.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Vellgate::Core::Util {
class TextTag;
}

namespace Vellgate::Crew {

class BonusEffectToggle;
class IBonusEffect;
class IBonusEffectAdminService;
class ICrewTexts;
class ITalentSaveData;
class ITalentService;

class BonusEffectWrapper {
public:
    std::string customId;
    // Text key; the description's {0} takes the effect size.
    std::string _description;
    // The talents page re-reads the description each time its tooltip opens.
    bool _hasDynamicDescription = false;

    BonusEffectWrapper();
    virtual ~BonusEffectWrapper();
    BonusEffectWrapper(const BonusEffectWrapper&) = delete;
    BonusEffectWrapper& operator=(const BonusEffectWrapper&) = delete;

    virtual std::string_view classId() const = 0;
    // The effect's size as shown ("+15%", "+1"); none for a wrapper without one.
    virtual std::optional<std::string> formattedEffectSize() const = 0;
    virtual void Initialize(ITalentSaveData& saveGame, std::shared_ptr<IBonusEffectAdminService> bonusEffectService,
                            ITalentService& talentService);
    virtual void Activate();
    virtual void Deactivate();
    // Why the asset cannot build its effect (an unsupported lane or
    // powerup), or none.
    virtual std::optional<std::string> DataProblem() const { return std::nullopt; }

    void Release();
    std::string id() const;
    bool active() const;
    bool hasDynamicDescription() const { return _hasDynamicDescription; }
    std::string GetDescription(std::span<const Core::Util::TextTag* const> effectSizeTags) const;
    // Null before Initialize.
    const IBonusEffect* bonusEffect() const;

    static void InitializeType(Engine::Provider<ICrewTexts> strings);
    static void ResetTypeForTests();

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("BonusEffectWrapper")
            .Field("customId", &BonusEffectWrapper::customId)
            .Field("_description", &BonusEffectWrapper::_description)
            .Field("_hasDynamicDescription", &BonusEffectWrapper::_hasDynamicDescription)
            .Method("InitializeType", &BonusEffectWrapper::InitializeType);
    }

protected:
    virtual std::unique_ptr<IBonusEffect> CreateBonusEffect() = 0;
    // The text of a key in the current language (the key itself before
    // the first Initialize).
    static std::string Text(std::string_view key);
    BonusEffectToggle& RequireToggle(std::string_view operation) const;

private:
    std::unique_ptr<BonusEffectToggle> _bonusEffect;
};

} // namespace Vellgate::Crew
