/*
 * Drives the skin celebration as a coroutine that waits on flags, which the tap handler and the
 * slide-in's callback change between its steps. Init has to run first: it validates the payload
 * and caches the loot parameters and colour set that DoStart then uses without checks, and it
 * shrinks the parts that Flow later grows back. DoStart fills in the content while those parts are
 * at scale zero. The UI system comes from a provider shared by the whole class, so InitializeType
 * must have set it before Flow reaches the count-up.
 */
#include "onboarding/celebrations/SkinCelebrationFlow.h"

#include "crew/CharacterSkinParameters.h"
#include "crew/SkinRarityData.h"
#include "economy/Loot.h"
#include "economy/SkinUnlockLootParameters.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitUntil.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "onboarding/celebrations/CelebratedCharacter.h"
#include "onboarding/celebrations/SkinRewardLayout.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/IUISystem.h"
#include "ui/core/SetGradientColor.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/SlideInResources.h"
#include "ui/menu/TalentPointSlideIn.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/UIAnimatable.h"
#include "ui/presentation/celebration/CelebrationTweens.h"

namespace Vellgate::Onboarding {

using UI::Presentation::CelebrationTweens;

namespace {

// The function-local static is built on first use, so setting the provider does not depend on the
// order in which other globals are built.
Engine::Provider<UI::Core::IUISystem>& SharedUISystem() {
    static Engine::Provider<UI::Core::IUISystem> provider;
    return provider;
}

// Scale zero hides the part without deactivating it, and Reveal grows the same transform back to
// one.
void Hide(Engine::Component* part) {
    if (part) part->transform()->setLocalScale(Engine::Vector3(0.0f));
}

// Grows part to scale one with the reveal ease; null when it grew at once
// (no tween manager) or there is no part.
std::shared_ptr<Engine::Tween> Reveal(Engine::Component* part) {
    if (!part) return nullptr;
    return CelebrationTweens::Reveal(*part->transform(), SkinCelebrationFlow::RevealDuration);
}

// No tween counts as done, so a missing part or one that grew at once does not hold up Flow. A
// tween that is no longer active counts too, otherwise a killed reveal would leave the wait
// hanging.
bool Done(const std::shared_ptr<Engine::Tween>& tween) { return !tween || tween->isComplete() || !tween->isActive(); }

} // namespace

SkinCelebrationFlow::SkinCelebrationFlow() = default;

// Copies the designer data alone; payload, flags, tween and tap subscription start fresh.
// _colorSet must stay out, because it points into the other flow's _rarityLookup. The component
// pointers still name the source's parts until OnCloned maps them.
SkinCelebrationFlow::SkinCelebrationFlow(const SkinCelebrationFlow& other)
    : AbstractCelebrationFlowBase(other), _rarityLabel(other._rarityLabel), _header(other._header),
      _characterRenderedImage(other._characterRenderedImage), _rewardLayout(other._rewardLayout),
      _backgroundColorSetter(other._backgroundColorSetter), _backgroundRayColorSetter(other._backgroundRayColorSetter),
      _rewardBackgroundColorSetter(other._rewardBackgroundColorSetter), _rarityLookup(other._rarityLookup),
      _tapButton(other._tapButton) {}

SkinCelebrationFlow::~SkinCelebrationFlow() = default;

void SkinCelebrationFlow::InitializeType(Engine::Provider<UI::Core::IUISystem> uiSystemProvider) {
    SharedUISystem() = std::move(uiSystemProvider);
}

// With an empty provider SlideIn returns null, so Flow takes the branch that skips the count-up.
void SkinCelebrationFlow::ResetForTests() { SharedUISystem() = nullptr; }

void SkinCelebrationFlow::Awake() {
    AbstractCelebrationFlowBase::Awake();
    if (_tapButton) _tapSubscription = _tapButton->onClick().Subscribe([this] { OnTapped(); });
}

void SkinCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    AbstractCelebrationFlowBase::Init(payload);
    // The cast gives null both for a null payload and for another kind of entry, so the two fail
    // with the same error. The shared pointer keeps the entry available to DoStart and Flow.
    _presentation = std::dynamic_pointer_cast<SkinPresentationObject>(payload);
    if (!_presentation) throw Engine::ArgumentError("Invalid presentation", "payload");
    _lootParameters = _presentation->reward
                          ? dynamic_cast<Economy::SkinUnlockLootParameters*>(_presentation->reward->parameters())
                          : nullptr;
    if (!_lootParameters) throw Engine::ArgumentError("Invalid Reward", "payload");
    const Crew::CharacterSkinParameters* skin = _lootParameters->skinParameters();
    const Crew::SkinRarityData* rarity = skin ? skin->rarityData() : nullptr;
    // Rows are matched by the address of the rarity data, not by name, and the last matching row
    // wins. The result points into _rarityLookup, so that vector must not change while the flow
    // runs. A skin without rarity data matches no row and ends in the error below.
    _colorSet = nullptr;
    for (const SkinRarityCelebrationSettings& row : _rarityLookup)
        if (rarity && row.rarity == rarity) _colorSet = &row.colorSet;
    if (!_colorSet)
        throw Engine::ArgumentError("Invalid skin being celebrated. Settings not found in rarity lookup.", "payload");
    // Clears what an earlier run left, so an old tap cannot end the new celebration as soon as it
    // starts waiting.
    _canTap = false;
    _tapped = false;
    _slideInIsAnimating = false;
    Hide(_rarityLabel);
    Hide(_header);
    Hide(_characterRenderedImage);
}

void SkinCelebrationFlow::DoStart() {
    AbstractCelebrationFlowBase::DoStart();
    // The image is cleared even when the reward has no UI template, so a model from an earlier
    // showing does not remain.
    if (_characterRenderedImage) {
        _characterRenderedImage->Clear();
        if (Engine::SceneObject* model = _lootParameters->uiTemplate()) {
            Engine::SceneObject* instance =
                _characterRenderedImage->InstantiateAndAddObject(*model, &_lootParameters->uiTemplateTransform());
            if (auto* animatable = instance ? instance->GetComponent<UI::Presentation::UIAnimatable>() : nullptr)
                animatable->PlayBigCelebrationAnimation();
        }
    }
    // Both pointers are followed unchecked: Init throws unless the skin, its rarity data and a
    // matching colour set were all found.
    const Crew::CharacterSkinParameters* skin = _lootParameters->skinParameters();
    const Crew::SkinRarityData& rarity = *skin->rarityData();
    const CelebrationRarityColorSet& colors = *_colorSet;
    if (_rarityLabel) {
        _rarityLabel->setText(rarity.rarityName());
        if (colors.labelColor) _rarityLabel->setColor(colors.labelColor->value());
    }
    if (_backgroundColorSetter)
        _backgroundColorSetter->Set(colors.backgroundBottomColor, colors.backgroundTopColor, 1.0f, 1.0f);
    if (_backgroundRayColorSetter)
        _backgroundRayColorSetter->Set(colors.backgroundRayColor, colors.backgroundRayOpacity);
    if (_rewardBackgroundColorSetter)
        _rewardBackgroundColorSetter->Set(colors.rewardBackgroundColor, colors.rewardBackgroundOpacity);
    if (_header) _header->setText(_lootParameters->GetName(false));
    // The layout gets the difference, not the totals: going from 3 points to 5 passes 2.
    if (_rewardLayout)
        _rewardLayout->Setup(skin->playerPerk(), _presentation->talentPointsAfter - _presentation->talentPointsBefore);
}

// Null when there is no provider, no UI system, nothing bound under the name or something of
// another type. The local reference to the UI system ends with the call, so use the result at once
// and ask again later instead of storing it.
UI::Menu::TalentPointSlideIn* SkinCelebrationFlow::SlideIn() const {
    // Asked each time, so the flow never keeps a UI system alive.
    const std::shared_ptr<UI::Core::IUISystem> ui = SharedUISystem() ? SharedUISystem()() : nullptr;
    return ui ? dynamic_cast<UI::Menu::TalentPointSlideIn*>(ui->slideins().TryGetBound(SlideInName)) : nullptr;
}

Engine::Routine SkinCelebrationFlow::Flow() {
    // The tween waited for is a member: the waits capture only this.
    Reveal(_rarityLabel);
    // The label and header start together with the same duration, so waiting for the header's
    // tween covers both. Without a header the wait ends at once and the model starts growing
    // beside the label.
    _revealTween = Reveal(_header);
    co_yield Engine::WaitUntil([this] { return Done(_revealTween); });
    _revealTween = Reveal(_characterRenderedImage);
    co_yield Engine::WaitUntil([this] { return Done(_revealTween); });
    _revealTween.reset();

    if (UI::Menu::TalentPointSlideIn* slideIn = SlideIn()) {
        // Set before Enqueue, so that a callback arriving during that call is not overwritten;
        // setting it afterwards could leave the wait below without an end.
        _slideInIsAnimating = true;
        UI::Menu::TalentPointSlideInPayload payload;
        payload.startPointAmount = _presentation->talentPointsBefore;
        payload.newPointAmount = _presentation->talentPointsAfter;
        Engine::Image* icon = _rewardLayout ? _rewardLayout->talentIcon() : nullptr;
        // Without an icon the payload keeps its default sprite and origin, and the count-up is
        // still queued.
        if (icon) {
            payload.talentSprite = icon->sprite();
            payload.movingIconOrigin = Engine::RectTransform::Of(icon->sceneObject());
        }
        // This callback is what releases the wait below. It writes through this, so the flow has
        // to outlive the count-up.
        payload.onCountUpEnded = [this] { _slideInIsAnimating = false; };
        slideIn->Enqueue(std::move(payload));
        co_yield Engine::WaitUntil([this] { return !_slideInIsAnimating; });
    } else {
        CelebratedCharacter::LogWarning("The skin celebration has no talent-point slide-in; the count-up is skipped.",
                                        this);
    }

    // Set once the reveals and the count-up are over. A tap 0.1 s into the header's reveal finds
    // both this flag and _slideInIsAnimating false, so it is dropped and the player has to tap
    // again.
    _canTap = true;
    co_yield Engine::WaitUntil([this] { return _tapped; });
    if (_characterRenderedImage) _characterRenderedImage->Clear();
}

// The count-up is checked first and returns, so a tap that speeds it up is not also taken as the
// tap that ends the celebration.
void SkinCelebrationFlow::OnTapped() {
    if (_slideInIsAnimating) {
        if (UI::Menu::TalentPointSlideIn* slideIn = SlideIn()) slideIn->SpeedUpCountUp();
        return;
    }
    if (_canTap) _tapped = true;
}

// Points the copied component pointers at the clone's own parts. A new component field needs a
// line here as well as in the copy constructor and Reflect. _rarityLookup is left as the
// constructor copied it.
void SkinCelebrationFlow::OnCloned(const Engine::CloneMap& map) {
    AbstractCelebrationFlowBase::OnCloned(map);
    _rarityLabel = map.Map(_rarityLabel);
    _header = map.Map(_header);
    _characterRenderedImage = map.Map(_characterRenderedImage);
    _rewardLayout = map.Map(_rewardLayout);
    _backgroundColorSetter = map.Map(_backgroundColorSetter);
    _backgroundRayColorSetter = map.Map(_backgroundRayColorSetter);
    _rewardBackgroundColorSetter = map.Map(_rewardBackgroundColorSetter);
    _tapButton = map.Map(_tapButton);
}

// Registers the designer fields under their own names; the state that Init and Flow set, such as
// _colorSet and the flags, stays out.
void SkinCelebrationFlow::Reflect(Engine::TypeBuilder<SkinCelebrationFlow>& t) {
    t.Name("SkinCelebrationFlow")
        .Base<AbstractCelebrationFlowBase>()
        .Field("_rarityLabel", &SkinCelebrationFlow::_rarityLabel)
        .Field("_header", &SkinCelebrationFlow::_header)
        .Field("_characterRenderedImage", &SkinCelebrationFlow::_characterRenderedImage)
        .Field("_rewardLayout", &SkinCelebrationFlow::_rewardLayout)
        .Field("_backgroundColorSetter", &SkinCelebrationFlow::_backgroundColorSetter)
        .Field("_backgroundRayColorSetter", &SkinCelebrationFlow::_backgroundRayColorSetter)
        .Field("_rewardBackgroundColorSetter", &SkinCelebrationFlow::_rewardBackgroundColorSetter)
        .Field("_rarityLookup", &SkinCelebrationFlow::_rarityLookup)
        .Field("_tapButton", &SkinCelebrationFlow::_tapButton)
        .Method("InitializeType", &SkinCelebrationFlow::InitializeType);
}

} // namespace Vellgate::Onboarding
