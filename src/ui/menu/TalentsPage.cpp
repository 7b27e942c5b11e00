/*
 * Builds a section for each talent tier from a one-card or two-card template and turns the
 * player's points into open tiers, a progress bar and a scroll position. Loaded creates the
 * sections once; Enabled reads the points again and brings the existing sections up to date.
 * Enabled also counts the passed tiers, which the progress bar needs before it can be worked out.
 * The list of sections is indexed by tier and holds null where none was built, so its users test
 * each entry.
 */
#include "ui/menu/TalentsPage.h"

#include "crew/ITalentService.h"
#include "crew/Talent.h"
#include "crew/TalentTier.h"
#include "economy/records/IUnlock.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/UISlider.h"
#include "ui/core/VerticalLayout.h"
#include "ui/menu/TalentTierLayout.h"

#include <fmt/format.h>
#include <string>

namespace Vellgate::UI::Menu {

namespace {
struct Providers {
    Engine::Provider<Crew::ITalentService> talents;
    Engine::Provider<Economy::IUnlockService> unlocks;
};
Providers& Shared() {
    static Providers providers;
    return providers;
}
} // namespace

// Sections, service and point totals are not copied; a clone gets its own in Loaded.
TalentsPage::TalentsPage(const TalentsPage& other)
    : Page(other), _talentsUnlock(other._talentsUnlock), _singleTalentLayout(other._singleTalentLayout),
      _doubleTalentLayout(other._doubleTalentLayout), _onboardingEmptyTierLayout(other._onboardingEmptyTierLayout),
      _talentPointLabel(other._talentPointLabel), _progressSlider(other._progressSlider),
      _tierLayouter(other._tierLayouter), _talentTierContainer(other._talentTierContainer),
      _lockState(other._lockState), _contentTransform(other._contentTransform),
      _scrollViewportTransform(other._scrollViewportTransform) {}

// Loaded asks for the talent service once and keeps it, while the unlock service is asked for on
// each check. A later call therefore changes the unlock check of a loaded page but not its
// talents.
void TalentsPage::InitializeType(Engine::Provider<Crew::ITalentService> talentService,
                                 Engine::Provider<Economy::IUnlockService> unlockService) {
    Shared() = {std::move(talentService), std::move(unlockService)};
}

void TalentsPage::ResetTypeForTests() { Shared() = {}; }

// Without an unlock set the page counts as open; with one set but no unlock service it counts as
// locked.
bool TalentsPage::isFeatureUnlocked() const {
    if (!_talentsUnlock) return true;
    const std::shared_ptr<Economy::IUnlockService> unlocks = Shared().unlocks ? Shared().unlocks() : nullptr;
    return unlocks && unlocks->IsUnlocked(*_talentsUnlock);
}

void TalentsPage::Loaded() {
    Page::Loaded();
    // Measured on the template, as the height of one tier. UpdateProgressSlider uses it as the
    // unit for the empty onboarding tier.
    if (_singleTalentLayout)
        if (auto* rect = Engine::RectTransform::Of(_singleTalentLayout->sceneObject()))
            _tierHeight = rect->rect().height;
    _talentService = Shared().talents ? Shared().talents() : nullptr;
    if (!_talentService) return;
    _numberOfTiers = _talentService->numberOfTalentTiers();
    // Filled with nulls before the scene manager is checked, so the loops in Enabled still work
    // when no section could be built.
    _tierLayouts.assign(static_cast<std::size_t>(_numberOfTiers), nullptr);
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return;
    if (_onboardingEmptyTierLayout && _talentTierContainer) {
        _onboardingEmptyTierLayoutInstance =
            scenes->Instantiate(*_onboardingEmptyTierLayout->sceneObject(), _talentTierContainer);
        // Starts hidden and takes up room on the progress bar only while it is active.
        _onboardingEmptyTierLayoutInstance->SetActive(false);
    }
    const int points = _talentService->talentPoints();
    for (int i = 0; i < _numberOfTiers; ++i) {
        const Crew::TalentTier& tier = _talentService->GetTalentTier(i);
        const std::size_t count = tier.talents().size();
        // A tier with 0 or 3 talents ends Loaded here, before the slider is moved and the sections
        // are aligned.
        if (count != 1 && count != 2)
            throw Engine::ArgumentError(fmt::format("Can't show talent tier with {0} talents", count), "tier");
        TalentTierLayout* layoutTemplate = count == 1 ? _singleTalentLayout : _doubleTalentLayout;
        if (!layoutTemplate) continue;
        TalentTierLayout* section = scenes->Instantiate(*layoutTemplate, _talentTierContainer);
        _tierLayouts[static_cast<std::size_t>(i)] = section;
        // These points only give the starting state, since Enabled updates the section again.
        // Index 0 is the bottom tier, which hides its divider.
        section->Setup(tier, points >= tier.pointsToUnlock(), i == 0);
    }
    if (_progressSlider && _talentTierContainer) {
        // Done after the loop, because being the last sibling only holds against children that are
        // already in the container.
        Engine::Transform* slider = _progressSlider->transform();
        slider->SetParent(_talentTierContainer);
        slider->SetAsLastSibling();
    }
    if (_tierLayouter) _tierLayouter->Align();
}

void TalentsPage::Enabled() {
    Page::Enabled();
    const bool unlocked = isFeatureUnlocked();
    if (_lockState) _lockState->SetActive(!unlocked);
    // While the feature is locked, the sections stay as they were and the slider is not updated.
    if (!unlocked || !_talentService) return;
    _talentPoints = _talentService->talentPoints();
    if (_talentPointLabel) _talentPointLabel->setText(std::to_string(_talentPoints));
    _passedTiers = 0;
    for (TalentTierLayout* section : _tierLayouts) {
        if (!section) continue;
        section->UpdateTier(_talentPoints);
        // The count doubles as the index of the next tier in UpdateProgressSlider, which relies on
        // thresholds rising with the index.
        if (_talentPoints >= section->requiredPoints()) ++_passedTiers;
    }
    UpdateProgressSlider();
    // Scrolls to the first open tier, in tier order, that has no talent picked. When each open
    // tier has one, the scroll position is left alone.
    for (TalentTierLayout* section : _tierLayouts) {
        if (section && section->tierIsActive() && !section->selectedTalent()) {
            ScrollTo(*section);
            break;
        }
    }
}

// Gives each tier an equal share of the bar, whatever its points. With tiers at 10, 20 and 30 and
// 15 points, one tier is passed and the next is half done, so the value is (0.5 + 1) / 3 = 0.5.
void TalentsPage::UpdateProgressSlider() {
    float fraction = 0.0f;
    // With all tiers passed there is no next tier to read. The fraction stays 0 and the sum below
    // comes to exactly 1.
    if (_passedTiers < _numberOfTiers && _talentService) {
        const int previous = _passedTiers > 0 ? _talentService->GetTalentTier(_passedTiers - 1).pointsToUnlock() : 0;
        const int next = _talentService->GetTalentTier(_passedTiers).pointsToUnlock();
        if (next != previous)
            fraction = static_cast<float>(_talentPoints - previous) / static_cast<float>(next - previous);
    }
    float extra = 0.0f;
    // Counts the active onboarding tier by its height relative to a normal one. At half the
    // height, the example above becomes (0.5 + 0.5 + 1) / 3.5, about 0.57.
    if (_onboardingEmptyTierLayoutInstance && _onboardingEmptyTierLayoutInstance->activeSelf() && _tierHeight > 0.0f)
        if (auto* rect = Engine::RectTransform::Of(_onboardingEmptyTierLayoutInstance))
            extra = rect->rect().height / _tierHeight;
    const float tiers = extra + static_cast<float>(_numberOfTiers);
    // Without tiers the value is 0 instead of a division by zero. It is stored even when there is
    // no slider, so sliderValue can still return it.
    _sliderValue = tiers > 0.0f ? (fraction + extra + static_cast<float>(_passedTiers)) / tiers : 0.0f;
    if (_progressSlider) _progressSlider->setValue(_sliderValue);
}

float TalentsPage::sliderValue() const { return _sliderValue; }

// Brings both positions into the viewport's local space, so their difference is in the same units
// as its height. A section 600 below the content's position in a viewport 800 high gives y = 600 +
// 400 = 1000.
void TalentsPage::ScrollTo(const TalentTierLayout& section) {
    if (!_contentTransform || !_scrollViewportTransform) return;
    const Engine::Vector3 content = _scrollViewportTransform->InverseTransformPoint(_contentTransform->position());
    const Engine::Vector3 at = _scrollViewportTransform->InverseTransformPoint(section.transform()->position());
    _contentTransform->setAnchoredPosition(
        {content.x - at.x, content.y - at.y + 0.5f * _scrollViewportTransform->rect().height});
}

// The single and double templates are not mapped here, so a clone builds its sections from the
// same templates as its source.
void TalentsPage::OnCloned(const Engine::CloneMap& map) {
    Page::OnCloned(map);
    _onboardingEmptyTierLayout = map.Map(_onboardingEmptyTierLayout);
    _talentPointLabel = map.Map(_talentPointLabel);
    _progressSlider = map.Map(_progressSlider);
    _tierLayouter = map.Map(_tierLayouter);
    _talentTierContainer = map.Map(_talentTierContainer);
    _lockState = map.Map(_lockState);
    _contentTransform = map.Map(_contentTransform);
    _scrollViewportTransform = map.Map(_scrollViewportTransform);
}

// The fields match those the copy constructor takes; one added to only one list would be either
// unregistered or lost on cloning.
void TalentsPage::Reflect(Engine::TypeBuilder<TalentsPage>& t) {
    t.Name("TalentsPage")
        .Base<Page>()
        .Field("_talentsUnlock", &TalentsPage::_talentsUnlock)
        .Field("_singleTalentLayout", &TalentsPage::_singleTalentLayout)
        .Field("_doubleTalentLayout", &TalentsPage::_doubleTalentLayout)
        .Field("_onboardingEmptyTierLayout", &TalentsPage::_onboardingEmptyTierLayout)
        .Field("_talentPointLabel", &TalentsPage::_talentPointLabel)
        .Field("_progressSlider", &TalentsPage::_progressSlider)
        .Field("_tierLayouter", &TalentsPage::_tierLayouter)
        .Field("_talentTierContainer", &TalentsPage::_talentTierContainer)
        .Field("_lockState", &TalentsPage::_lockState)
        .Field("_contentTransform", &TalentsPage::_contentTransform)
        .Field("_scrollViewportTransform", &TalentsPage::_scrollViewportTransform)
        .Method("InitializeType", &TalentsPage::InitializeType);
}

} // namespace Vellgate::UI::Menu
