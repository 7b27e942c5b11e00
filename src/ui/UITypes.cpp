/*
 * Makes the game's UI known to the engine in two passes. RegisterUITypes fills the type registry
 * with enums, data, base classes, systems and views; RegisterUIComponents fills the factory with
 * the classes that can be made as components. Both hand part of the work to the UI toolkit, the
 * toolkit effects and the engine's text content, and then go through their own long lists. A class
 * that is both reflected and made as a component needs a line in each function, since neither list
 * is derived from the other.
 */
#include "ui/UITypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/TextContentTypes.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UIContentTypes.h"
#include "hideout/HideoutRoomActivePresentation.h"
#include "hideout/RandomRotationController.h"
#include "hideout/RoomEffectsStateApplicator.h"
#include "hideout/RoomSceneObjectsState.h"
#include "hideout/RoomStateMaterials.h"
#include "rendering/cameras/CameraCallbacks.h"
#include "ui/UIToolkitTypes.h"
#include "ui/core/AnimatedArrow.h"
#include "ui/core/AutoPlayAnimation.h"
#include "ui/core/BackBarManager.h"
#include "ui/core/BackgroundTint.h"
#include "ui/core/BaseTransition.h"
#include "ui/core/BounceInNonFullscreenTransition.h"
#include "ui/core/ClosePopupButton.h"
#include "ui/core/CloudMover.h"
#include "ui/core/CoinPayoutFeedbackTransition.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/ColorAssetPair.h"
#include "ui/core/ColorAssetWithAlpha.h"
#include "ui/core/ColorData.h"
#include "ui/core/DailyGoalSlideInTransition.h"
#include "ui/core/FadeResizeOvershootTransition.h"
#include "ui/core/FadeResizeTransition.h"
#include "ui/core/FadeTransition.h"
#include "ui/core/FloatingText.h"
#include "ui/core/FullscreenColorEffect.h"
#include "ui/core/HideoutRoomScreen.h"
#include "ui/core/IconTransform.h"
#include "ui/core/InGameFeedbackBase.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/InstantTransition.h"
#include "ui/core/KeyShortcut.h"
#include "ui/core/LoadingScreen.h"
#include "ui/core/LoadingSpinner.h"
#include "ui/core/LowMemoryReferences.h"
#include "ui/core/LowMemoryTrigger.h"
#include "ui/core/MaterialResources.h"
#include "ui/core/MicroMissionSlideInTransition.h"
#include "ui/core/MilestoneIngameFeedbackReferences.h"
#include "ui/core/MilestonePickupIngameFeedbackTransition.h"
#include "ui/core/MovingIcon.h"
#include "ui/core/OnboardingReferences.h"
#include "ui/core/OnboardingView.h"
#include "ui/core/OutOverlayTransition.h"
#include "ui/core/OverlayTransition.h"
#include "ui/core/OverlayTransitionColor.h"
#include "ui/core/OverlayTransitionController.h"
#include "ui/core/Popup.h"
#include "ui/core/PopupBase.h"
#include "ui/core/PopupHideTransition.h"
#include "ui/core/PopupResources.h"
#include "ui/core/PopupShowTransition.h"
#include "ui/core/SafeAreaUtility.h"
#include "ui/core/Screen.h"
#include "ui/core/ScreenBase.h"
#include "ui/core/ScreenGrab.h"
#include "ui/core/ScreenResources.h"
#include "ui/core/SlideInBase.h"
#include "ui/core/SlideInResources.h"
#include "ui/core/SlideInTransition.h"
#include "ui/core/TTIngameFeedBackTransition.h"
#include "ui/core/TTTransitionReferences.h"
#include "ui/core/TalentPointSlideInTransition.h"
#include "ui/core/TemplateInstanceCache.h"
#include "ui/core/ToolkitEffectTypes.h"
#include "ui/core/TransitionResources.h"
#include "ui/core/UIAudioData.h"
#include "ui/core/UICrashReporterContext.h"
#include "ui/core/UIResources.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/core/View.h"
#include "ui/core/WatermarkApplier.h"
#include "ui/core/WatermarkData.h"
#include "ui/core/WhiteInOutOverlayTransition.h"
#include "ui/core/WhiteoutModule.h"
#include "ui/core/Widget.h"
#include "ui/menu/AlternativeBreadcrumbAsset.h"
#include "ui/menu/BonusEventCompletedSlideIn.h"
#include "ui/menu/BottomBarBackButton.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/BreadcrumbData.h"
#include "ui/menu/BreadcrumbSystem.h"
#include "ui/menu/BreadcrumbTemplateParameters.h"
#include "ui/menu/BriefPoster.h"
#include "ui/menu/BriefToolTip.h"
#include "ui/menu/DailyGoalCompletedSlideIn.h"
#include "ui/menu/DebugSlideIn.h"
#include "ui/menu/DynamicToolTipText.h"
#include "ui/menu/EnergyPlayButtonController.h"
#include "ui/menu/EnergyToolTipText.h"
#include "ui/menu/GameOverStoryBarToolTipText.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/HintSpeechBubble.h"
#include "ui/menu/HintSpeechBubbleResources.h"
#include "ui/menu/HintSpeechBubbleSystem.h"
#include "ui/menu/HorizontalScrollSnap.h"
#include "ui/menu/InfinitePowerupStickerButton.h"
#include "ui/menu/InfinitePowerupTooltip.h"
#include "ui/menu/MainMenuButtonBase.h"
#include "ui/menu/MainMenuScreenData.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/ManualBreadcrumb.h"
#include "ui/menu/MessageSlideIn.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/NavigationButtonHandler.h"
#include "ui/menu/Page.h"
#include "ui/menu/PiggyBankNoticeSlideIn.h"
#include "ui/menu/PiggyBankSideSlideIn.h"
#include "ui/menu/PopupSuppressSettings.h"
#include "ui/menu/PurchaseFailedSlidein.h"
#include "ui/menu/RobotAddedSlideIn.h"
#include "ui/menu/RoomUpgradePopup.h"
#include "ui/menu/SetTextTooltipText.h"
#include "ui/menu/SettingsButton.h"
#include "ui/menu/SideNotification.h"
#include "ui/menu/SimpleBriefHelper.h"
#include "ui/menu/SimpleToolTipText.h"
#include "ui/menu/SlideInRegistry.h"
#include "ui/menu/SpeechBubbleArrowReference.h"
#include "ui/menu/SpeechBubbles.h"
#include "ui/menu/StatusBar.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/StatusBarMode.h"
#include "ui/menu/StatusLabel.h"
#include "ui/menu/StatusLabelAnimator.h"
#include "ui/menu/StatusLabelEnergy.h"
#include "ui/menu/StatusLabelScoreMultiplier.h"
#include "ui/menu/StatusLabelScoreTokens.h"
#include "ui/menu/StatusLabelTalentPoints.h"
#include "ui/menu/TalentCard.h"
#include "ui/menu/TalentPointSlideIn.h"
#include "ui/menu/TalentTierLayout.h"
#include "ui/menu/TalentsPage.h"
#include "ui/menu/TapToPlayHand.h"
#include "ui/menu/ToolTipAnimationSettings.h"
#include "ui/menu/ToolTipSpeechBubble.h"
#include "ui/menu/ToolTipSpeechBubbleAnimator.h"
#include "ui/menu/ToolTipSpeechBubbleList.h"
#include "ui/menu/ToolTipText.h"
#include "ui/menu/ToolTipTextWithParameters.h"
#include "ui/menu/ToolTipToggle.h"
#include "ui/menu/hideout/HideoutModelReferences.h"
#include "ui/menu/hideout/HideoutRoomInfoPopup.h"
#include "ui/menu/hideout/HideoutRoomUnlockType.h"
#include "ui/menu/hideout/RoomUpgradeParts.h"
#include "ui/presentation/AssigneeMaterials.h"
#include "ui/presentation/AssigneeModelAppearance.h"
#include "ui/presentation/AssigneeRenderTextureAppearance.h"
#include "ui/presentation/AssigneeUIAppearanceState.h"
#include "ui/presentation/CardModule.h"
#include "ui/presentation/CharacterAnimation.h"
#include "ui/presentation/CharacterGuide.h"
#include "ui/presentation/ModelAnchor.h"
#include "ui/presentation/OnboardingDialogBox.h"
#include "ui/presentation/OnboardingHeadline.h"
#include "ui/presentation/PackedSpriteHelper.h"
#include "ui/presentation/ProgressCellModule.h"
#include "ui/presentation/ProgressCellSingle.h"
#include "ui/presentation/RenderTextureCamera.h"
#include "ui/presentation/RenderTextureImage.h"
#include "ui/presentation/RenderTextureImageObject.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/RenderedImageTarget.h"
#include "ui/presentation/ScoreMultiplierInfoContainer.h"
#include "ui/presentation/ScoreTokenSlot.h"
#include "ui/presentation/ShowSide.h"
#include "ui/presentation/TabButton.h"
#include "ui/presentation/TemplateTransformSetup.h"
#include "ui/presentation/TransformSetup.h"
#include "ui/presentation/UI3DCamera.h"
#include "ui/presentation/UI3DImage.h"
#include "ui/presentation/UI3DImageWithEvent.h"
#include "ui/presentation/UI3DRenderPass.h"
#include "ui/presentation/UIRenderTextureObject.h"
#include "ui/presentation/UnlockEffect.h"
#include "ui/run/ActivePowerupCell.h"
#include "ui/run/ChallengeIntroScreen.h"
#include "ui/run/CoinBagUI.h"
#include "ui/run/CoinPayoutFeedback.h"
#include "ui/run/CollectedItemEntryInfo.h"
#include "ui/run/DeveloperReadouts.h"
#include "ui/run/GameOverScreen.h"
#include "ui/run/GameTimer.h"
#include "ui/run/HammerCounter.h"
#include "ui/run/InGameNotificationUI.h"
#include "ui/run/IngamePayoutFeedback.h"
#include "ui/run/IngamePowerupUI.h"
#include "ui/run/IngameScoreBonusEffectStatus.h"
#include "ui/run/IngameScreen.h"
#include "ui/run/LeavePopup.h"
#include "ui/run/MicroMissionUIElement.h"
#include "ui/run/NextScoreGoalUI.h"
#include "ui/run/PausePopup.h"
#include "ui/run/PausePopupMicroMission.h"
#include "ui/run/PickupNotificationSettings.h"
#include "ui/run/PlayersJourneyRegularCelebration.h"
#include "ui/run/RevivalPopup.h"
#include "ui/run/SeasonPassDisplay.h"
#include "ui/run/ShieldCoinCounterUI.h"
#include "ui/run/SideWidgetMoverSettings.h"
#include "ui/run/SpeedGauge.h"
#include "ui/run/TestInGameFeedback.h"
#include "ui/run/TokenCounter.h"
#include "ui/run/VaultDisplay.h"
#include "ui/run/XpCounter.h"

namespace Vellgate::UI {

namespace {
// The cache of one view kind and the provider it is made with.
template <class TKind>
void RegisterTemplateKind(Engine::TypeRegistry& registry, const std::string& kind) {
    // Each instantiation of a template is a type of its own to the registry, so the provider
    // interface has to be entered once for each view kind. It gets a name only, with no base and
    // no fields. Core here is Vellgate::UI::Core, the nearest namespace of that name, and not
    // Vellgate::Core.
    registry.Register<Core::ITemplateInstanceProvider<TKind>>(
        [kind](Engine::TypeBuilder<Core::ITemplateInstanceProvider<TKind>>& t) {
            // The kind's text is passed in beside the template argument, and nothing ties the two
            // together: a call with a mismatched string would compile and register the wrong name.
            // With "PopupBase" the name becomes
            // "Vellgate::UI::Core::ITemplateInstanceProvider<PopupBase>".
            t.Name("Vellgate::UI::Core::ITemplateInstanceProvider<" + kind + ">");
        });
    // Entered after the provider interface for the same kind. The lambda captures the string by
    // value, so it holds its own copy and does not depend on the caller's temporary, which is gone
    // once the call has ended.
    registry.Register<Core::TemplateInstanceCache<TKind>>(
        [kind](Engine::TypeBuilder<Core::TemplateInstanceCache<TKind>>& t) {
            t.Name("Vellgate::UI::Core::TemplateInstanceCache<" + kind + ">");
        });
}
} // namespace

// Runs as one straight list, with a single condition at Ease and one block that depends on the
// build. Base classes such as View, ScreenBase and PopupBase stand ahead of the classes whose
// lambdas name them as a base; keep that order when adding entries.
void RegisterUITypes(Engine::TypeRegistry& registry) {
    // The using directive for Core comes further down and counts only from its own line on, so
    // this name is written out in full.
    registry.Register<Vellgate::UI::Core::IconTransform>();
    registry.Register<Menu::SlideInRegistry>();
    // Ease belongs to the engine, so it may already be in the registry when this runs. The test
    // then skips the whole statement up to its closing bracket, including the names in it, and
    // whatever registered Ease first decides which names it has. It is the only entry in this
    // function that is guarded this way; the toolkit call after it runs in either case.
    if (!registry.Find<Engine::Ease>())
        registry.Register<Engine::Ease>([](Engine::TypeBuilder<Engine::Ease>& t) {
            // Sixteen curves get a name: Linear, and the In, Out and InOut forms of Sine, Quad,
            // Cubic, Back and Circ. A curve without a Value line gets no name from this call, so
            // one that data should refer to by name needs a line here.
            t.Name("Engine::Ease")
                .Value("Linear", Engine::Ease::Linear)
                .Value("InSine", Engine::Ease::InSine)
                .Value("OutSine", Engine::Ease::OutSine)
                .Value("InOutSine", Engine::Ease::InOutSine)
                .Value("InQuad", Engine::Ease::InQuad)
                .Value("OutQuad", Engine::Ease::OutQuad)
                .Value("InOutQuad", Engine::Ease::InOutQuad)
                .Value("InCubic", Engine::Ease::InCubic)
                .Value("OutCubic", Engine::Ease::OutCubic)
                .Value("InOutCubic", Engine::Ease::InOutCubic)
                .Value("InBack", Engine::Ease::InBack)
                .Value("OutBack", Engine::Ease::OutBack)
                .Value("InOutBack", Engine::Ease::InOutBack)
                .Value("InCirc", Engine::Ease::InCirc)
                .Value("OutCirc", Engine::Ease::OutCirc)
                .Value("InOutCirc", Engine::Ease::InOutCirc);
        });
    using namespace Vellgate::UI::Core;
    // Brings in the layouts, labels, text styles and tab pages, together with Menu::Breadcrumb,
    // before the views and the breadcrumb data below. Those types must not be listed again in this
    // function, because they are already registered once this call returns.
    RegisterUIToolkitTypes(registry);
    // These transitions are types only and have no line in RegisterUIComponents. The overlay's
    // colour and controller, registered further down, are components as well, so do not take the
    // whole family for plain data.
    registry.Register<BaseTransition>();
    registry.Register<InstantTransition>();
    registry.Register<FadeTransition>();
    registry.Register<FadeResizeTransition>();
    registry.Register<FadeResizeOvershootTransition>();
    registry.Register<BounceInNonFullscreenTransition>();
    registry.Register<OverlayTransition>();
    registry.Register<OutOverlayTransition>();
    registry.Register<WhiteInOutOverlayTransition>();
    registry.Register<PopupShowTransition>();
    registry.Register<PopupHideTransition>();
    registry.Register<TransitionResources>();
    registry.Register<UIAudioData>();
    // The labels' style and sprite sheets UIResources names.
    Engine::TextContentTypes::RegisterTypes(registry);
    registry.Register<UIResources>();
    // View is the root that the lambdas below build on: ScreenBase, SlideInBase and
    // InGameFeedbackBase each name it as their base. It has no component entry of its own.
    registry.Register<View>();
    // From here to BreadcrumbSystem stand the button overrides, suppress settings and breadcrumb
    // data, all of them types only. The breadcrumb that can be made as a component is
    // Menu::Breadcrumb, which the toolkit registers.
    registry.Register<Menu::ButtonColorSettings>();
    registry.Register<Menu::OverrideRectTransform>();
    registry.Register<Menu::OverrideButtonColorSettings>();
    registry.Register<Menu::OverrideBool>();
    registry.Register<Menu::BreadcrumbTemplateParameters>();
    // The enum goes in just ahead of PopupSuppressSettings. Its registered name carries the full
    // namespace, unlike the short names the toolkit gives to its enums.
    registry.Register<Menu::SuppressMode>([](Engine::TypeBuilder<Menu::SuppressMode>& t) {
        t.Name("Vellgate::UI::Menu::SuppressMode")
            .Value("Everything", Menu::SuppressMode::Everything)
            .Value("BackButton", Menu::SuppressMode::BackButton);
    });
    registry.Register<Menu::PopupSuppressSettings>();
    registry.Register<Menu::BreadcrumbAsset>();
    registry.Register<Menu::ManualBreadcrumb>();
    registry.Register<Menu::AlternativeBreadcrumbAsset>();
    registry.Register<Menu::BreadcrumbData>();
    // Registered by name alone, with no base, fields or values, and followed directly by
    // BreadcrumbSystem, which describes itself.
    registry.Register<Menu::IBreadcrumbSystem>(
        [](Engine::TypeBuilder<Menu::IBreadcrumbSystem>& t) { t.Name("IBreadcrumbSystem"); });
    registry.Register<Menu::BreadcrumbSystem>();
    registry.Register<OverlayTransitionColor>();
    // The lambda states only a name and a base, so no fields of these view bases are described
    // here. The bases form chains: Screen leads to ScreenBase and from there to View. A chain is
    // only as complete as its links, so a new base class between two of them has to be entered
    // here and named in the lambda below it.
    registry.Register<ScreenBase>([](Engine::TypeBuilder<ScreenBase>& t) { t.Name("ScreenBase").Base<View>(); });
    registry.Register<Screen>([](Engine::TypeBuilder<Screen>& t) { t.Name("Screen").Base<ScreenBase>(); });
    // PopupBase uses the plain form and so brings its own description, unlike ScreenBase and
    // SlideInBase beside it. Popup then adds nothing but its name and this base.
    registry.Register<PopupBase>();
    registry.Register<Popup>([](Engine::TypeBuilder<Popup>& t) { t.Name("Popup").Base<PopupBase>(); });
    registry.Register<SlideInBase>([](Engine::TypeBuilder<SlideInBase>& t) { t.Name("SlideInBase").Base<View>(); });
    registry.Register<InGameFeedbackBase>(
        [](Engine::TypeBuilder<InGameFeedbackBase>& t) { t.Name("InGameFeedbackBase").Base<View>(); });
    registry.Register<FullscreenColorEffect>();
    registry.Register<HideoutRoomScreen>();
    registry.Register<OnboardingView>();
    registry.Register<OnboardingReferences>();
    registry.Register<Widget>();
    registry.Register<ClosePopupButton>();
    // The colour assets, the watermark data and the popup and screen resources are types only. The
    // class that appears among the components for the watermark is WatermarkApplier.
    registry.Register<ColorAsset>();
    registry.Register<ColorAssetPair>();
    registry.Register<ColorAssetWithAlpha>();
    registry.Register<ColorData>();
    registry.Register<WatermarkData>();
    registry.Register<PopupResources>();
    registry.Register<ScreenResources>();
    // The views the registries make from their templates, and the keys
    // that answer them.
    registry.Register<KeyShortcut>();
    registry.Register<Menu::MainScreen>();
    registry.Register<Menu::RoomUpgradePopup>();
    registry.Register<Run::LeavePopup>();
    // Of the run views in this group only IngameScreenBase lacks a component entry; IngameScreen,
    // registered a little further down, has both.
    registry.Register<Run::IngameScreenBase>();
    registry.Register<Run::PausePopup>();
    // MicroMission sits in the nested PausePopupInternal namespace and is a different class from
    // MicroMissionUIElement on the next line. Both are types and components.
    registry.Register<Run::PausePopupInternal::MicroMission>();
    registry.Register<Run::MicroMissionUIElement>();
    registry.Register<Run::IngameScreen>();
    registry.Register<Run::GameOverScreen>();
    registry.Register<Run::ChallengeIntroScreen>();
    // The in-run HUD's widgets.
    registry.Register<Run::SideWidgetMoverSettings>();
    registry.Register<Run::GameTimer>();
    registry.Register<Run::PickupNotificationSettings>();
    // A payload class nested in SideNotification is registered here, while SideNotification itself
    // has no line in this function. The same goes for the payload of IngamePowerupUI below.
    registry.Register<Menu::SideNotification::Payload>();
    registry.Register<Run::HammerCounter>();
    registry.Register<Run::TokenCounter>();
    registry.Register<Run::CoinBagUI>();
    registry.Register<Run::CoinPayoutFeedback>();
    registry.Register<Run::TestInGameFeedback>();
    registry.Register<Run::IngamePayoutFeedback>();
    registry.Register<Run::IngameScoreBonusEffectStatus>();
    registry.Register<Run::ShieldCoinCounterUI>();
    registry.Register<Run::XpCounter>();
    registry.Register<Run::ActivePowerupCell>();
    registry.Register<Run::IngamePowerupUI::Payload>();
    // The list item goes in ahead of InGameNotificationUI, the class it is nested in. It is a type
    // only, while its owner is also a component.
    registry.Register<Run::InGameNotificationUI::WorldZoneBlacklistItem>();
    registry.Register<Run::InGameNotificationUI>();
    registry.Register<Run::RevivalPopup>();
    registry.Register<Run::SeasonPassDisplay>();
    registry.Register<Run::PlayersJourneyRegularCelebration>();
    // CollectedItemEntryInfo and InGameFeedbackResources are types only, although they stand among
    // widgets that are components too.
    registry.Register<Run::CollectedItemEntryInfo>();
    registry.Register<InGameFeedbackResources>();
    registry.Register<Presentation::RenderedImage>();
    // The colours are entered before CardModule and are a type only; the card module itself can be
    // made as a component.
    registry.Register<Presentation::CardModuleColors>();
    registry.Register<Presentation::CardModule>();
    // The enum is registered before UI3DImage and under its full namespace. It has just two names,
    // Before and After.
    registry.Register<Presentation::UI3DRenderPass>([](Engine::TypeBuilder<Presentation::UI3DRenderPass>& t) {
        t.Name("Vellgate::UI::Presentation::UI3DRenderPass")
            .Value("Before", Presentation::UI3DRenderPass::Before)
            .Value("After", Presentation::UI3DRenderPass::After);
    });
    registry.Register<Presentation::UI3DImage>();
    registry.Register<Presentation::AssigneeUIAppearanceState>(
        [](Engine::TypeBuilder<Presentation::AssigneeUIAppearanceState>& t) {
            t.Name("Vellgate::UI::Presentation::AssigneeUIAppearanceState")
                .Value("Normal", Presentation::AssigneeUIAppearanceState::Normal)
                .Value("Locked", Presentation::AssigneeUIAppearanceState::Locked)
                .Value("Unavailable", Presentation::AssigneeUIAppearanceState::Unavailable);
        });
    // AssigneeMaterials is a type only, while the two appearance classes after it are components
    // as well. The state enum they stand next to has already been entered above.
    registry.Register<Presentation::AssigneeMaterials>();
    registry.Register<Presentation::AssigneeModelAppearance>();
    registry.Register<Presentation::AssigneeRenderTextureAppearance>();
    registry.Register<Presentation::UI3DImageWithEvent>();
    registry.Register<Presentation::RenderTextureImage>();
    registry.Register<Presentation::RenderTextureImageObject>();
    registry.Register<Presentation::UIRenderTextureObject>();
    registry.Register<Presentation::ModelAnchor>();
    registry.Register<Presentation::PackedSpriteHelper>();
#if defined(VG_DEVELOPMENT_BUILD)
    // Known only to development builds. RegisterUIComponents guards its matching line with the
    // same macro, and the two guards have to stay alike, or the type and the component would no
    // longer be present in the same builds. The header is included in either case, so it must
    // compile without the macro too.
    registry.Register<Presentation::RenderedImageTarget>();
#endif
    registry.Register<Presentation::TransformSetup>();
    // The asset form of TransformSetup is an entry of its own. Both are types only, as is
    // TemplateTransformSetup a few lines below.
    registry.Register<Presentation::TransformSetupAsset>();
    registry.Register<Presentation::CharacterAnimation>([](Engine::TypeBuilder<Presentation::CharacterAnimation>& t) {
        // The registered name has a "UI.Modules" prefix and dots, although the C++ enum lives in
        // the Presentation namespace. The string is independent of the C++ name, so moving or
        // renaming the enum leaves it as it is; change it only together with whatever refers to
        // it.
        t.Name("UI.Modules.CharacterAnimation")
            .Value("Steady", Presentation::CharacterAnimation::Steady)
            .Value("Defeated", Presentation::CharacterAnimation::Defeated)
            .Value("Still", Presentation::CharacterAnimation::Still);
    });
    registry.Register<Presentation::ShowSide>([](Engine::TypeBuilder<Presentation::ShowSide>& t) {
        // Registered under the bare name, without the namespace that UI3DRenderPass and the
        // appearance state carry. The spelling therefore cannot be worked out from neighbouring
        // entries and has to be read here.
        t.Name("ShowSide").Value("Left", Presentation::ShowSide::Left).Value("Right", Presentation::ShowSide::Right);
    });
    registry.Register<Presentation::TemplateTransformSetup>();
    registry.Register<Presentation::CharacterGuide>();
    registry.Register<Presentation::OnboardingDialogBox>();
    registry.Register<Presentation::OnboardingHeadline>();
    registry.Register<Presentation::TabButton>();
    registry.Register<Presentation::ProgressCellSingle>();
    registry.Register<Presentation::ProgressCellModule>();
    registry.Register<Presentation::ScoreTokenSlot>();
    registry.Register<Presentation::ScoreMultiplierInfoContainer>();
    // These room classes come from the hideout's own headers and not from the menu's; the menu's
    // hideout classes are in Menu::HideoutMenu and follow further down. Of this group only
    // SceneObjectState is a type without a component entry.
    registry.Register<Hideout::RoomEffectsStateApplicator>();
    registry.Register<Hideout::SceneObjectState>();
    registry.Register<Hideout::RoomSceneObjectsState>();
    registry.Register<Hideout::HideoutRoomActivePresentation>();
    registry.Register<Hideout::RoomStateMaterials>();
    registry.Register<Hideout::RandomRotationController>();
    // Ten modes get a name. Variants such as DefaultWithEnergy and PopupWithoutShopButton are
    // separate enumerators with their own strings and are not put together from parts, so a new
    // combination needs both an enumerator and a Value line.
    registry.Register<Menu::StatusBarMode>([](Engine::TypeBuilder<Menu::StatusBarMode>& t) {
        t.Name("Vellgate::UI::Menu::StatusBarMode")
            .Value("None", Menu::StatusBarMode::None)
            .Value("Default", Menu::StatusBarMode::Default)
            .Value("HideoutRoom", Menu::StatusBarMode::HideoutRoom)
            .Value("PopupWithoutShopButton", Menu::StatusBarMode::PopupWithoutShopButton)
            .Value("ScoreToken", Menu::StatusBarMode::ScoreToken)
            .Value("Popup", Menu::StatusBarMode::Popup)
            .Value("DefaultWithEnergy", Menu::StatusBarMode::DefaultWithEnergy)
            .Value("PopupWithEnergy", Menu::StatusBarMode::PopupWithEnergy)
            .Value("DefaultWithTalentPoints", Menu::StatusBarMode::DefaultWithTalentPoints)
            .Value("DefaultWithoutShopButton", Menu::StatusBarMode::DefaultWithoutShopButton);
    });
    // Enters a provider and a cache for each of the four kinds of view, eight types in all. The
    // four base classes are already registered above at this point. The string has to repeat the
    // template argument exactly, as it ends up between the angle brackets of both names. A fifth
    // kind of view would need its base class entered above and one more call here.
    RegisterTemplateKind<PopupBase>(registry, "PopupBase");
    RegisterTemplateKind<ScreenBase>(registry, "ScreenBase");
    RegisterTemplateKind<SlideInBase>(registry, "SlideInBase");
    RegisterTemplateKind<InGameFeedbackBase>(registry, "InGameFeedbackBase");
    registry.Register<AutoPlayAnimation>();
    // The nested enum follows its owner here, whereas HGridLayout's enums precede theirs in the
    // toolkit. Its name is joined with a double colon, not with the dot used there.
    registry.Register<AutoPlayAnimation::LoopType>([](Engine::TypeBuilder<AutoPlayAnimation::LoopType>& t) {
        t.Name("AutoPlayAnimation::LoopType")
            .Value("None", AutoPlayAnimation::LoopType::None)
            .Value("Loop", AutoPlayAnimation::LoopType::Loop)
            .Value("PingPong", AutoPlayAnimation::LoopType::PingPong);
    });
    // The UI system, the crash reporter's context and the material resources are known to the type
    // registry only; none of them can be made through the component factory by the calls in
    // RegisterUIComponents.
    registry.Register<Vellgate::UI::Core::UISystem>();
    registry.Register<Vellgate::UI::Core::UICrashReporterContext>();
    registry.Register<MaterialResources>();
    // As with IBreadcrumbSystem, only the name is given. ScreenGrab on the next line describes
    // itself.
    registry.Register<IScreenGrab>([](Engine::TypeBuilder<IScreenGrab>& t) { t.Name("IScreenGrab"); });
    registry.Register<ScreenGrab>();
    // The UI root's cameras carry the world rendering's callbacks component.
    registry.Register<Vellgate::Rendering::CameraCallbacks>();
    registry.Register<UIRoot>();
    registry.Register<BackBarManager>();
    registry.Register<BackgroundTint>();
    registry.Register<OverlayTransitionController>();
    registry.Register<LowMemoryReferences>();
    // LowMemoryTrigger is a type only, whereas LowMemoryReferences just above it is also a
    // component. SlideInResources after it is a type only too.
    registry.Register<LowMemoryTrigger>();
    registry.Register<SlideInResources>();
    registry.Register<Menu::BottomBarBackButton>();
    // The resources, the bubble system and the direction enum have no component entries. Content
    // deals with the concrete bubbles registered after them.
    registry.Register<Menu::HintSpeechBubbleResources>();
    registry.Register<Menu::HintSpeechBubbleSystem>();
    // Another nested enum entered after its owner. The name leaves out the namespace but keeps the
    // owner, so it cannot be confused with the SlideInTransition direction registered below.
    registry.Register<Menu::HintSpeechBubbleSystem::Direction>(
        [](Engine::TypeBuilder<Menu::HintSpeechBubbleSystem::Direction>& t) {
            t.Name("HintSpeechBubbleSystem::Direction")
                .Value("Left", Menu::HintSpeechBubbleSystem::Direction::Left)
                .Value("Right", Menu::HintSpeechBubbleSystem::Direction::Right)
                .Value("Up", Menu::HintSpeechBubbleSystem::Direction::Up)
                .Value("Down", Menu::HintSpeechBubbleSystem::Direction::Down);
        });
    // HintSpeechBubble is a type only. The four bubbles after it, from the one without a payload
    // to the in-game one, are components as well.
    registry.Register<Menu::HintSpeechBubble>();
    registry.Register<Menu::NoPayloadSpeechBubble>();
    registry.Register<Menu::MissingCoinSpeechBubble>();
    registry.Register<Menu::TextSpeechBubble>();
    registry.Register<Menu::NewIngameSpeechBubble>();
    registry.Register<Menu::SpeechBubbleArrowReference>();
    registry.Register<Menu::BriefPoster>();
    registry.Register<Menu::BriefToolTip>();
    registry.Register<Menu::SimpleBriefHelper>();
    // Each of the eight options is named on its own line. If a field can hold several options at
    // once, these strings name the single ones only; no combination has an entry.
    registry.Register<SafeAreaOptions>([](Engine::TypeBuilder<SafeAreaOptions>& t) {
        t.Name("SafeAreaOptions")
            .Value("MoveTowardsTop", SafeAreaOptions::MoveTowardsTop)
            .Value("MoveTowardsBottom", SafeAreaOptions::MoveTowardsBottom)
            .Value("ExpandUp", SafeAreaOptions::ExpandUp)
            .Value("ExpandDown", SafeAreaOptions::ExpandDown)
            .Value("ExpandUpAndDown", SafeAreaOptions::ExpandUpAndDown)
            .Value("MoveAwayFromBottom", SafeAreaOptions::MoveAwayFromBottom)
            .Value("MoveAwayFromTop", SafeAreaOptions::MoveAwayFromTop)
            .Value("ExpandWidthWithTop", SafeAreaOptions::ExpandWidthWithTop);
    });
    registry.Register<SafeAreaUtility>();
    registry.Register<MovingIcon>();
    registry.Register<LoadingSpinner>();
    registry.Register<WhiteoutModule>();
    registry.Register<FloatingText>();
    registry.Register<AnimatedArrow>();
    registry.Register<CloudMover>();
    registry.Register<SlideInDirection>([](Engine::TypeBuilder<SlideInDirection>& t) {
        // The C++ enum is called SlideInDirection, but it is registered as if it were nested in
        // SlideInTransition. Searching the code for the registered name will therefore not lead to
        // the enum.
        t.Name("SlideInTransition::Direction").Value("Down", SlideInDirection::Down).Value("Up", SlideInDirection::Up);
    });
    registry.Register<SlideInTransition>();
    // The slide-in transitions are types only, and they are mixed here with the slide-ins
    // themselves, such as TalentPointSlideIn, which are components too. Look at the class name's
    // ending before deciding whether a new entry also needs a line below.
    registry.Register<DailyGoalSlideInTransition>();
    registry.Register<MicroMissionSlideInTransition>();
    registry.Register<Menu::TalentPointSlideIn>();
    registry.Register<TalentPointSlideInTransition>();
    registry.Register<Menu::DebugSlideIn>();
    registry.Register<Menu::RobotAddedSlideIn>();
    registry.Register<Menu::PurchaseFailedSlidein>();
    registry.Register<Menu::DailyGoalCompletedSlideIn>();
    registry.Register<Menu::MessageSlideIn>();
    registry.Register<Menu::PiggyBankNoticeSlideIn>();
    registry.Register<Menu::PiggyBankSideSlideIn>();
    registry.Register<Menu::BonusEventCompletedSlideIn>();
    // The references class is a component as well, and so is MilestoneIngameFeedbackReferences
    // below. The three feedback transitions between them are types only.
    registry.Register<TTTransitionReferences>();
    registry.Register<TTIngameFeedBackTransition>();
    registry.Register<CoinPayoutFeedbackTransition>();
    registry.Register<MilestonePickupIngameFeedbackTransition>();
    registry.Register<MilestoneIngameFeedbackReferences>();
    registry.Register<Run::VaultDisplay>();
    registry.Register<Run::SpeedGauge>();
    registry.Register<Run::NextScoreGoalUI>();
    // The speed, distance, duration and character position elements are registered in every build,
    // here and as components; no build macro surrounds them as it does RenderedImageTarget.
    registry.Register<Run::PlayerSpeedInGameElement>();
    registry.Register<Run::DistanceInGameElement>();
    registry.Register<Run::DurationInGameElement>();
    registry.Register<Run::CharacterPositionIngameElement>();
    // Hands over to the effects' own list. RegisterUIComponents makes the matching call for their
    // components, so an effect is added there and not in this function.
    Vellgate::UI::Core::RegisterToolkitEffectTypes(registry);
    // Page is a type only, while MainPage and TalentsPage have component entries.
    // MainMenuButtonBase is likewise without one, and InfinitePowerupStickerButton has one.
    registry.Register<Menu::Page>();
    registry.Register<Menu::MainPage>();
    registry.Register<Menu::MainMenuButtonBase>();
    registry.Register<Menu::InfinitePowerupStickerButton>();
    registry.Register<Menu::InfinitePowerupTooltip>();
    // The enum is in the nested HideoutMenu namespace, and its registered name spells out the
    // whole path. It is entered ahead of RoomReferences and the room popup.
    registry.Register<Menu::HideoutMenu::HideoutRoomUnlockType>(
        [](Engine::TypeBuilder<Menu::HideoutMenu::HideoutRoomUnlockType>& t) {
            t.Name("Vellgate::UI::Menu::HideoutMenu::HideoutRoomUnlockType")
                .Value("Story", Menu::HideoutMenu::HideoutRoomUnlockType::Story)
                .Value("Milestone", Menu::HideoutMenu::HideoutRoomUnlockType::Milestone)
                .Value("Internal", Menu::HideoutMenu::HideoutRoomUnlockType::Internal);
        });
    // RoomReferences is data known to the type registry only; the five classes after it, from the
    // model references to the level cell, are components too.
    registry.Register<Menu::HideoutMenu::RoomReferences>();
    registry.Register<Menu::HideoutMenu::HideoutModelReferences>();
    registry.Register<Menu::HideoutMenu::HideoutRoomInfoPopup>();
    registry.Register<Menu::HideoutMenu::RoomUpgradeStatModule>();
    registry.Register<Menu::HideoutMenu::RoomUpgradeMaxLevelStatModule>();
    registry.Register<Menu::HideoutMenu::RoomUpgradeLevelCellSingle>();
    // The base bubble is a type only. The bubble, its list and its animator are also components,
    // while ToolTipAnimationSettings between them is not.
    registry.Register<Menu::ToolTipSpeechBubbleBase>();
    registry.Register<Menu::ToolTipSpeechBubble>();
    registry.Register<Menu::ToolTipSpeechBubbleList>();
    registry.Register<Menu::ToolTipAnimationSettings>();
    registry.Register<Menu::ToolTipSpeechBubbleAnimator>();
    // ToolTipText and DynamicToolTipText are types only. The other tooltip texts in this run can
    // also be made as components, so a new text class that content places needs its second line
    // below.
    registry.Register<Menu::ToolTipText>();
    registry.Register<Menu::SetTextTooltipText>();
    registry.Register<Menu::SimpleToolTipText>();
    registry.Register<Menu::FormattedToolTipText>();
    registry.Register<Menu::GameOverStoryBarToolTipText>();
    registry.Register<Menu::DynamicToolTipText>();
    registry.Register<Menu::EnergyToolTipText>();
    registry.Register<Menu::ToolTipToggle>();
    registry.Register<Menu::ToolTipTextWithParameters>();
    registry.Register<Menu::TalentCard>();
    registry.Register<Menu::TalentTierLayout>();
    registry.Register<Menu::TalentsPage>();
    // The two difference classes, the button content, the main menu's data and ScrollSnapBase are
    // types only. The component entries start again with HorizontalScrollSnap.
    registry.Register<Menu::SelectedVectorDifferences>();
    registry.Register<Menu::SelectedFloatDifferences>();
    registry.Register<Menu::ButtonContent>();
    registry.Register<Menu::MainMenuScreenData>();
    registry.Register<Menu::ScrollSnapBase>();
    registry.Register<Menu::HorizontalScrollSnap>();
    registry.Register<Menu::NavigationButtonHandler>();
    registry.Register<Menu::NavigationButton>();
    registry.Register<Menu::StatusBarManager>();
    registry.Register<Menu::StatusBar>();
    // StatusLabel is a type only. Its animator and the labels for energy, score multiplier, score
    // tokens and talent points are components, so the status bar's content is made from those
    // classes.
    registry.Register<Menu::StatusLabel>();
    registry.Register<Menu::StatusLabelAnimator>();
    registry.Register<Menu::StatusLabelEnergy>();
    registry.Register<Menu::EnergyPlayButtonController>();
    registry.Register<Menu::TapToPlayHand>();
    registry.Register<Menu::StatusLabelScoreMultiplier>();
    registry.Register<Menu::StatusLabelScoreTokens>();
    registry.Register<Menu::StatusLabelTalentPoints>();
    registry.Register<Presentation::UnlockEffect>();
    registry.Register<Menu::SettingsButton>();
}

// Fills the factory only and does not touch the type registry; calling it does not replace
// RegisterUITypes. No using directive for Core is in effect here, so Core's classes are written
// with their namespace, while Run, Menu and Presentation are found directly from Vellgate::UI.
void RegisterUIComponents(Engine::ComponentFactory& components) {
    Engine::UIContentTypes::Register(components);
    // The engine's text content is entered in two halves: RegisterTypes in the function above, and
    // this overload for the components. Leaving out either half would fill only one of the two
    // lists.
    Engine::TextContentTypes::Register(components);
    // The counterpart of RegisterUIToolkitTypes. It already enters the layouts, labels, tab pages
    // and Menu::Breadcrumb, so they are not repeated below.
    RegisterUIToolkitComponents(components);
    Vellgate::UI::Core::RegisterToolkitEffectComponents(components);
    // LoadingScreen and WatermarkApplier are named only in this function, not in RegisterUITypes.
    // The component list is thus not simply a part of the type list, and checking one against the
    // other has to go both ways.
    components.Register<Vellgate::UI::Core::LoadingScreen>();
    components.Register<Vellgate::UI::Core::WatermarkApplier>();
    // The order from here on is not that of RegisterUITypes: OverlayTransitionColor stands near
    // the top here and its controller much further down. When checking whether a class is in both
    // lists, search for its name.
    components.Register<Vellgate::UI::Core::OverlayTransitionColor>();
    components.Register<Vellgate::UI::Core::AutoPlayAnimation>();
    components.Register<Vellgate::UI::Core::OnboardingView>();
    components.Register<Vellgate::UI::Core::UIRoot>();
    components.Register<Vellgate::UI::Core::KeyShortcut>();
    components.Register<Vellgate::UI::Menu::MainScreen>();
    components.Register<Vellgate::UI::Menu::RoomUpgradePopup>();
    // Run:: here and Vellgate::UI::Run:: a few lines below name the same namespace. The two
    // spellings are mixed through the list and make no difference to what is registered, but a
    // search for the long form alone will miss entries.
    components.Register<Run::LeavePopup>();
    components.Register<Run::PausePopup>();
    components.Register<Run::PausePopupInternal::MicroMission>();
    components.Register<Run::MicroMissionUIElement>();
    components.Register<Vellgate::UI::Run::IngameScreen>();
    components.Register<Vellgate::UI::Run::GameOverScreen>();
    components.Register<Vellgate::UI::Run::ChallengeIntroScreen>();
    components.Register<Run::GameTimer>();
    components.Register<Run::HammerCounter>();
    components.Register<Run::TokenCounter>();
    components.Register<Run::CoinBagUI>();
    components.Register<Run::CoinPayoutFeedback>();
    components.Register<Run::TestInGameFeedback>();
    components.Register<Run::IngamePayoutFeedback>();
    components.Register<Run::IngameScoreBonusEffectStatus>();
    components.Register<Run::ShieldCoinCounterUI>();
    components.Register<Run::XpCounter>();
    components.Register<Run::ActivePowerupCell>();
    // Only the widget is made as a component; the WorldZoneBlacklistItem nested in it stays with
    // the type registry.
    components.Register<Run::InGameNotificationUI>();
    components.Register<Vellgate::UI::Run::RevivalPopup>();
    components.Register<Vellgate::UI::Run::SeasonPassDisplay>();
    components.Register<Vellgate::UI::Run::PlayersJourneyRegularCelebration>();
    components.Register<Vellgate::UI::Core::MilestoneIngameFeedbackReferences>();
    components.Register<Vellgate::UI::Run::VaultDisplay>();
    components.Register<Vellgate::UI::Run::SpeedGauge>();
    components.Register<Vellgate::UI::Run::NextScoreGoalUI>();
    components.Register<Vellgate::UI::Run::PlayerSpeedInGameElement>();
    components.Register<Vellgate::UI::Run::DistanceInGameElement>();
    components.Register<Vellgate::UI::Run::DurationInGameElement>();
    components.Register<Vellgate::UI::Run::CharacterPositionIngameElement>();
    components.Register<Vellgate::UI::Core::BackBarManager>();
    components.Register<Vellgate::UI::Core::BackgroundTint>();
    components.Register<Vellgate::UI::Core::OverlayTransitionController>();
    components.Register<Vellgate::UI::Core::LowMemoryReferences>();
    components.Register<Vellgate::UI::Menu::BottomBarBackButton>();
    // The one entry here from the rendering namespace. Its type is registered beside UIRoot, whose
    // cameras carry it, so the pair of lines has to stay even though the class is not a UI class.
    components.Register<Vellgate::Rendering::CameraCallbacks>();
    components.Register<Vellgate::UI::Core::SafeAreaUtility>();
    components.Register<Vellgate::UI::Core::MovingIcon>();
    components.Register<Vellgate::UI::Core::LoadingSpinner>();
    components.Register<Vellgate::UI::Core::WhiteoutModule>();
    components.Register<Vellgate::UI::Core::FloatingText>();
    components.Register<Vellgate::UI::Core::AnimatedArrow>();
    components.Register<Vellgate::UI::Core::CloudMover>();
    // From here to the bonus event stand the slide-ins that can be made as components, with the
    // infinite powerup's button and tooltip in between. SlideInBase and the slide-in transitions
    // are left out.
    components.Register<Menu::TalentPointSlideIn>();
    components.Register<Menu::DebugSlideIn>();
    components.Register<Menu::RobotAddedSlideIn>();
    components.Register<Menu::PurchaseFailedSlidein>();
    components.Register<Menu::DailyGoalCompletedSlideIn>();
    components.Register<Menu::InfinitePowerupStickerButton>();
    components.Register<Menu::InfinitePowerupTooltip>();
    components.Register<Menu::MessageSlideIn>();
    components.Register<Menu::PiggyBankNoticeSlideIn>();
    components.Register<Menu::PiggyBankSideSlideIn>();
    components.Register<Menu::BonusEventCompletedSlideIn>();
    components.Register<Vellgate::UI::Core::TTTransitionReferences>();
    components.Register<Vellgate::UI::Core::OnboardingReferences>();
    // Widget is entered under its own name, unlike View, so it can be made as a component by
    // itself.
    components.Register<Vellgate::UI::Core::Widget>();
    components.Register<Vellgate::UI::Core::ClosePopupButton>();
    components.Register<Presentation::RenderedImage>();
    components.Register<Presentation::CardModule>();
    components.Register<Presentation::UI3DImage>();
    components.Register<Presentation::AssigneeModelAppearance>();
    components.Register<Presentation::AssigneeRenderTextureAppearance>();
    components.Register<Presentation::UI3DImageWithEvent>();
    components.Register<Presentation::RenderTextureImage>();
    components.Register<Presentation::RenderTextureImageObject>();
    components.Register<Presentation::UIRenderTextureObject>();
    components.Register<Presentation::ModelAnchor>();
    components.Register<Presentation::PackedSpriteHelper>();
#if defined(VG_DEVELOPMENT_BUILD)
    // Must stay under the same macro as the type's line in RegisterUITypes. In other builds the
    // factory does not get this class from here, so content meant for those builds should not rely
    // on it.
    components.Register<Presentation::RenderedImageTarget>();
#endif
    components.Register<Presentation::CharacterGuide>();
    components.Register<Presentation::OnboardingDialogBox>();
    components.Register<Presentation::OnboardingHeadline>();
    components.Register<Presentation::TabButton>();
    components.Register<Presentation::ProgressCellSingle>();
    components.Register<Presentation::ProgressCellModule>();
    components.Register<Presentation::ScoreTokenSlot>();
    components.Register<Presentation::ScoreMultiplierInfoContainer>();
    // The first of the hideout's room classes. The other four follow only after the talent
    // entries, so a change to the group has to look in both places.
    components.Register<Hideout::RoomEffectsStateApplicator>();
    components.Register<Menu::MainPage>();
    components.Register<Menu::HideoutMenu::HideoutModelReferences>();
    components.Register<Menu::HideoutMenu::HideoutRoomInfoPopup>();
    components.Register<Menu::HideoutMenu::RoomUpgradeStatModule>();
    components.Register<Menu::HideoutMenu::RoomUpgradeMaxLevelStatModule>();
    components.Register<Menu::HideoutMenu::RoomUpgradeLevelCellSingle>();
    components.Register<Menu::ToolTipSpeechBubble>();
    components.Register<Menu::ToolTipSpeechBubbleList>();
    components.Register<Menu::ToolTipSpeechBubbleAnimator>();
    // Leaves out ToolTipText and DynamicToolTipText, which the type registry has.
    // FormattedToolTipText and ToolTipTextWithParameters are two different classes and each needs
    // its own entry.
    components.Register<Menu::SetTextTooltipText>();
    components.Register<Menu::SimpleToolTipText>();
    components.Register<Menu::FormattedToolTipText>();
    components.Register<Menu::GameOverStoryBarToolTipText>();
    components.Register<Menu::EnergyToolTipText>();
    components.Register<Menu::ToolTipToggle>();
    components.Register<Menu::ToolTipTextWithParameters>();
    components.Register<Menu::TalentCard>();
    components.Register<Menu::TalentTierLayout>();
    components.Register<Menu::TalentsPage>();
    // SceneObjectState, registered as a type beside RoomSceneObjectsState, is not repeated here.
    components.Register<Hideout::RoomSceneObjectsState>();
    components.Register<Hideout::HideoutRoomActivePresentation>();
    components.Register<Hideout::RoomStateMaterials>();
    components.Register<Hideout::RandomRotationController>();
    components.Register<Menu::HorizontalScrollSnap>();
    components.Register<Menu::NavigationButtonHandler>();
    components.Register<Menu::NavigationButton>();
    components.Register<Menu::StatusBarManager>();
    components.Register<Menu::StatusBar>();
    components.Register<Menu::StatusLabelAnimator>();
    components.Register<Menu::StatusLabelEnergy>();
    components.Register<Menu::EnergyPlayButtonController>();
    components.Register<Menu::TapToPlayHand>();
    // Just the four concrete bubbles and the arrow are entered. HintSpeechBubble, its system and
    // its resources are not made through this factory by the calls here.
    components.Register<Menu::NoPayloadSpeechBubble>();
    components.Register<Menu::MissingCoinSpeechBubble>();
    components.Register<Menu::TextSpeechBubble>();
    components.Register<Menu::NewIngameSpeechBubble>();
    components.Register<Menu::SpeechBubbleArrowReference>();
    components.Register<Menu::BriefPoster>();
    components.Register<Menu::BriefToolTip>();
    components.Register<Menu::SimpleBriefHelper>();
    components.Register<Menu::StatusLabelScoreMultiplier>();
    components.Register<Menu::StatusLabelScoreTokens>();
    components.Register<Menu::StatusLabelTalentPoints>();
    // The two presentation cameras, like LoadingScreen, appear in this function only;
    // RegisterUITypes lists the images and the render pass but does not name the cameras.
    components.Register<Presentation::RenderTextureCamera>();
    components.Register<Presentation::UI3DCamera>();
    // Core resolves to Vellgate::UI::Core, because lookup starts in Vellgate::UI and stops at the
    // first namespace of that name. The separate Vellgate::Core, which holds the logging and
    // number helpers, is hidden here and would need its full name.
    components.Register<Core::FullscreenColorEffect>();
    components.Register<Presentation::UnlockEffect>();
    components.Register<Menu::SettingsButton>();
}

} // namespace Vellgate::UI
