// The hideout page's and its room buttons' descriptions: their reward
// fields name the economy's loot kinds, complete only above the economy.
#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "hideout/RoomService.h"
#include "hideout/RoomStore.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "ui/menu/Breadcrumb.h"
#include "ui/menu/BreadcrumbTemplateParameters.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/hideout/HideoutModelReferences.h"
#include "ui/menu/hideout/HideoutRoomButton.h"
#include "ui/presentation/UI3DImageWithEvent.h"

namespace Vellgate::UI::Menu {

// Each entry pairs a quoted name with a pointer to the member. The compiler checks the member and
// takes the field's type from it, but it does not check the string. Renaming a member therefore
// leaves the name the field is known by unchanged until the string is edited too, and a misspelt
// string still builds. Members inherited from Page are not listed here; Base<Page>() provides the
// link to them. InitializeType is registered by name as a method, so its string needs the same
// care. The class itself is registered in HideoutIntroductionTypes.cpp.
void HideoutPage::Reflect(Engine::TypeBuilder<HideoutPage>& t) {
    t.Name("HideoutPage")
        .Base<Page>()
        .Field("_unlockLootParameter", &HideoutPage::_unlockLootParameter)
        .Field("_roomButtonGroup", &HideoutPage::_roomButtonGroup)
        .Field("_lockedStateGroup", &HideoutPage::_lockedStateGroup)
        .Field("_lockedStateLabel1", &HideoutPage::_lockedStateLabel1)
        .Field("_lockedStateLabel2", &HideoutPage::_lockedStateLabel2)
        .Field("_lockedStateLabel3", &HideoutPage::_lockedStateLabel3)
        .Field("_missionButton", &HideoutPage::_missionButton)
        .Field("_robotButton", &HideoutPage::_robotButton)
        .Field("_researchButton", &HideoutPage::_researchButton)
        .Field("_workshopButton", &HideoutPage::_workshopButton)
        .Field("_vaultButton", &HideoutPage::_vaultButton)
        .Field("_hideoutRender", &HideoutPage::_hideoutRender)
        .Field("_hideoutModelTemplate", &HideoutPage::_hideoutModelTemplate)
        .Field("_hideoutModelIntroductionTransformSetup", &HideoutPage::_hideoutModelIntroductionTransformSetup)
        .Field("_hideoutModelTransformSetup", &HideoutPage::_hideoutModelTransformSetup)
        .Field("_hideoutFacadeModelTemplate", &HideoutPage::_hideoutFacadeModelTemplate)
        .Field("_hideoutFacadeMaterial", &HideoutPage::_hideoutFacadeMaterial)
        .Field("_hideoutIntroTweenDuration", &HideoutPage::_hideoutIntroTweenDuration)
        .Field("_hideoutIntroEase", &HideoutPage::_hideoutIntroEase)
        .Field("_hideoutIntroFadeStart", &HideoutPage::_hideoutIntroFadeStart)
        .Field("_hideoutIntroFadeEnd", &HideoutPage::_hideoutIntroFadeEnd)
        .Field("_hideoutRoomButtonsFadeInDuration", &HideoutPage::_hideoutRoomButtonsFadeInDuration)
        .Method("InitializeType", &HideoutPage::InitializeType);
}

// The definition stands in the enclosing namespace Menu, so the function name has to be qualified
// with HideoutMenu. After that qualified name, lookup includes the class's own scope, which is why
// the parameter and the entries below can say plain HideoutRoomButton. The base is
// Engine::Behaviour and not Page, as a button is a component in its own right. The entries cover
// the overlays, groups and labels of the button's states, the breadcrumb with its parameters, the
// unlocking reward and the effect timings. A new member that should be described like these needs
// its own entry, with the string spelled exactly as the member.
void HideoutMenu::HideoutRoomButton::Reflect(Engine::TypeBuilder<HideoutRoomButton>& t) {
    t.Name("HideoutRoomButton")
        .Base<Engine::Behaviour>()
        .Field("_thisButton", &HideoutRoomButton::_thisButton)
        .Field("_lockedOverlay", &HideoutRoomButton::_lockedOverlay)
        .Field("_callToActionOverlay", &HideoutRoomButton::_callToActionOverlay)
        .Field("_lockedStateGroup", &HideoutRoomButton::_lockedStateGroup)
        .Field("_unlockedStateGroup", &HideoutRoomButton::_unlockedStateGroup)
        .Field("_newRoomGroup", &HideoutRoomButton::_newRoomGroup)
        .Field("_roomInfoGroup", &HideoutRoomButton::_roomInfoGroup)
        .Field("_edgeGlow", &HideoutRoomButton::_edgeGlow)
        .Field("_lockedDescriptionPre", &HideoutRoomButton::_lockedDescriptionPre)
        .Field("_lockedDescriptionPost", &HideoutRoomButton::_lockedDescriptionPost)
        .Field("_lockedRoomLabel", &HideoutRoomButton::_lockedRoomLabel)
        .Field("_newRoomLabel", &HideoutRoomButton::_newRoomLabel)
        .Field("_roomInfoName", &HideoutRoomButton::_roomInfoName)
        .Field("_roomLevelLabel", &HideoutRoomButton::_roomLevelLabel)
        .Field("_newRoomCanvasGroup", &HideoutRoomButton::_newRoomCanvasGroup)
        .Field("_lockedOverlayCanvasGroup", &HideoutRoomButton::_lockedOverlayCanvasGroup)
        .Field("_roomInfoCanvasGroup", &HideoutRoomButton::_roomInfoCanvasGroup)
        .Field("_unlockType", &HideoutRoomButton::_unlockType)
        .Field("_breadcrumb", &HideoutRoomButton::_breadcrumb)
        .Field("_callToActionParameters", &HideoutRoomButton::_callToActionParameters)
        .Field("_newUnlockParameters", &HideoutRoomButton::_newUnlockParameters)
        .Field("_unlockingReward", &HideoutRoomButton::_unlockingReward)
        .Field("_unlockEffectApexTime", &HideoutRoomButton::_unlockEffectApexTime)
        .Field("_newRoomFadeInDuration", &HideoutRoomButton::_newRoomFadeInDuration)
        .Field("_effectInitialDelay", &HideoutRoomButton::_effectInitialDelay)
        .Field("_edgeGlowFadeInDuration", &HideoutRoomButton::_edgeGlowFadeInDuration)
        .Method("InitializeType", &HideoutRoomButton::InitializeType);
}

} // namespace Vellgate::UI::Menu
