/*
 * Holds the milestone banner's parts together with the reward it currently shows, so that an
 * animator can read both from one component. SetPayout replaces the whole link at once, and the
 * loot type and icon lookups then choose between that link and the designer's values. Cloning
 * redirects the part pointers to the copy, and Reflect registers the designer fields by name.
 */
#include "ui/core/MilestoneIngameFeedbackReferences.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/vfx/ParticleSystem.h"
#include "ui/core/MovingIcon.h"

namespace Vellgate::UI::Core {

void MilestoneIngameFeedbackReferences::SetPayout(const Economy::LootParameters* lootType,
                                                  std::function<void()> onPayoutLoot, MovingIcon* coinsIcon,
                                                  MovingIcon* vaultsIcon) {
    // Worked out before the move below, which may leave onPayoutLoot empty. Either argument alone
    // makes a link: with a payout step but a null lootType, milestoneLootType() returns null and
    // not _lootParameters, while two nulls bring _lootParameters back.
    _linked = lootType || onPayoutLoot;
    _payoutLootType = lootType;
    _onPayoutLoot = std::move(onPayoutLoot);
    _coinsIcon = coinsIcon;
    _vaultsIcon = vaultsIcon;
}

// The linked feedback's icon for the kind, else the designer's one icon.
MovingIcon* MilestoneIngameFeedbackReferences::GetMovingIcon(bool coins) const {
    // The fallback is per kind: with only _coinsIcon linked, coins gets that icon and vaults still
    // gets _movingIcon. The result is null when neither is set.
    if (MovingIcon* linked = coins ? _coinsIcon : _vaultsIcon) return linked;
    return _movingIcon;
}

void MilestoneIngameFeedbackReferences::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Until they are mapped, these pointers can still refer to the source banner's parts, and
    // animating the copy would move the source. A new part pointer needs a line here too.
    rectTransform = map.Map(rectTransform);
    scaleGroup = map.Map(scaleGroup);
    flashBackground = map.Map(flashBackground);
    movingIconSource = map.Map(movingIconSource);
    label = map.Map(label);
    starparticles = map.Map(starparticles);
    canvasGroup = map.Map(canvasGroup);
    _movingIcon = map.Map(_movingIcon);
}

void MilestoneIngameFeedbackReferences::Reflect(Engine::TypeBuilder<MilestoneIngameFeedbackReferences>& t) {
    t.Name("MilestoneIngameFeedbackReferences")
        .Base<Engine::Behaviour>()
        .Field("rectTransform", &MilestoneIngameFeedbackReferences::rectTransform)
        .Field("scaleGroup", &MilestoneIngameFeedbackReferences::scaleGroup)
        .Field("flashBackground", &MilestoneIngameFeedbackReferences::flashBackground)
        .Field("movingIconSource", &MilestoneIngameFeedbackReferences::movingIconSource)
        .Field("label", &MilestoneIngameFeedbackReferences::label)
        .Field("starparticles", &MilestoneIngameFeedbackReferences::starparticles)
        .Field("canvasGroup", &MilestoneIngameFeedbackReferences::canvasGroup)
        .Field("_movingIcon", &MilestoneIngameFeedbackReferences::_movingIcon)
        .Field("_startVaultAudio", &MilestoneIngameFeedbackReferences::_startVaultAudio)
        .Field("_addVaultAudio", &MilestoneIngameFeedbackReferences::_addVaultAudio)
        .Field("_stashFullAudio", &MilestoneIngameFeedbackReferences::_stashFullAudio)
        .Field("_startCoinsAudio", &MilestoneIngameFeedbackReferences::_startCoinsAudio)
        .Field("_addCoinsAudio", &MilestoneIngameFeedbackReferences::_addCoinsAudio)
        .Field("startHeight", &MilestoneIngameFeedbackReferences::startHeight)
        .Field("endHeight", &MilestoneIngameFeedbackReferences::endHeight)
        .Field("glowInitialSize", &MilestoneIngameFeedbackReferences::glowInitialSize)
        .Field("glowMidWidth", &MilestoneIngameFeedbackReferences::glowMidWidth)
        .Field("glowBigWidth", &MilestoneIngameFeedbackReferences::glowBigWidth)
        .Field("glowFinalWidth", &MilestoneIngameFeedbackReferences::glowFinalWidth);
}

} // namespace Vellgate::UI::Core
