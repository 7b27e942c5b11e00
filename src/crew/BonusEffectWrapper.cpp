/*
 * Runs a talent's or perk's effect through one owned toggle, which Initialize builds and Release
 * drops. Activate and Deactivate need that toggle and throw without it, while active and
 * bonusEffect just answer false and null. Descriptions go their own way: text lookup, size, tags,
 * then formatting, none of which touches the toggle.
 */
#include "crew/BonusEffectWrapper.h"

#include "core/logging/Log.h"
#include "core/util/TextTag.h"
#include "crew/BonusEffectToggle.h"
#include "crew/IBonusEffect.h"
#include "crew/ICrewTexts.h"
#include "crew/TypeServiceOf.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"

namespace Vellgate::Crew {

namespace {

using Texts = TypeServiceOf<BonusEffectWrapper, ICrewTexts>;

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("BonusEffectWrapper");
    return *log;
}

} // namespace

// Defined here because the unique_ptr member needs the full BonusEffectToggle type to delete it,
// and the header only forward-declares that class.
BonusEffectWrapper::BonusEffectWrapper() = default;
BonusEffectWrapper::~BonusEffectWrapper() = default;

void BonusEffectWrapper::Initialize(ITalentSaveData& saveGame,
                                    std::shared_ptr<IBonusEffectAdminService> bonusEffectService, ITalentService&) {
    (void)Texts::Get();
    // The old toggle must be gone before the new one is built. The assignment alone would
    // construct the new toggle first and destroy the old one after it, under the same id.
    _bonusEffect.reset();
    _bonusEffect =
        std::make_unique<BonusEffectToggle>(id(), CreateBonusEffect(), saveGame, std::move(bonusEffectService));
}

void BonusEffectWrapper::Activate() { RequireToggle("Activate").Activate(); }

void BonusEffectWrapper::Deactivate() { RequireToggle("Deactivate").Deactivate(); }

void BonusEffectWrapper::Release() { _bonusEffect.reset(); }

std::string BonusEffectWrapper::id() const { return std::string(classId()) + "_" + customId; }

bool BonusEffectWrapper::active() const { return _bonusEffect && _bonusEffect->active(); }

const IBonusEffect* BonusEffectWrapper::bonusEffect() const {
    return _bonusEffect ? &_bonusEffect->bonusEffect() : nullptr;
}

std::string BonusEffectWrapper::GetDescription(std::span<const Core::Util::TextTag* const> effectSizeTags) const {
    std::string text = Text(_description);
    std::optional<std::string> size = formattedEffectSize();
    if (!size) return text;
    // Each tag wraps the result of the one before, so the last tag in the span ends up outermost;
    // null entries are skipped.
    for (const Core::Util::TextTag* tag : effectSizeTags)
        if (tag) *size = tag->Apply(*size);
    std::string described;
    const Engine::FormatArg argument(*size);
    std::string error;
    if (Engine::TryFormatTo(described, text, std::span<const Engine::FormatArg>(&argument, 1), &error))
        return described;
    ClassLog().Error("The description " + _description + " of " + id() + " cannot take its effect size: " + error);
    return text;
}

void BonusEffectWrapper::InitializeType(Engine::Provider<ICrewTexts> strings) { Texts::Set(std::move(strings)); }

void BonusEffectWrapper::ResetTypeForTests() { Texts::Set({}); }

std::string BonusEffectWrapper::Text(std::string_view key) {
    const ICrewTexts* texts = Texts::Get();
    return texts ? texts->Get(key) : std::string(key);
}

// The wrapper's constness does not reach through the unique_ptr, so this const method can hand out
// a toggle that callers may switch.
BonusEffectToggle& BonusEffectWrapper::RequireToggle(std::string_view operation) const {
    if (!_bonusEffect)
        throw Engine::InvalidOperationError(std::string(operation) + " on " + id() +
                                            " before the talent service initialised it.");
    return *_bonusEffect;
}

} // namespace Vellgate::Crew
