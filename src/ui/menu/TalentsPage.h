#pragma once
// The talents page of the main screen: the talent tree as a column of tier
// sections (one or two talent cards each, from the single or double
// template), the player's points, and a progress slider along the column.
// Sections are built once when the page loads and refreshed from the
// talent points each time it is enabled; a pick changes only its section.
// While the talents feature is locked only the lock state shows.
//
// Slider value = (fraction + extra + passed tiers) / (extra + tiers): the
// fraction of the way from the last passed tier's threshold to the next
// (0 when every tier is passed), extra the empty onboarding section's
// share of a tier while it shows. On enabling, the page scrolls to the
// first open tier with no talent picked.
//
// Fails: a tier with no talents or more than two stops the loading with
// an ArgumentError on "tier": "Can't show talent tier with {0} talents".

#include "engine/reflect/Provider.h"
#include "ui/menu/Page.h"

#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class Label;
class RectTransform;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class ITalentService;
}

namespace Vellgate::Economy {
class IUnlock;
class IUnlockService;
} // namespace Vellgate::Economy

namespace Vellgate::UI::Core {
class UISlider;
class VerticalLayout;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu {

class TalentTierLayout;

class TalentsPage : public Page {
public:
    TalentsPage() = default;
    // A copy (an instantiated template) takes the designer data only.
    TalentsPage(const TalentsPage& other);

    Economy::IUnlock* _talentsUnlock = nullptr;
    TalentTierLayout* _singleTalentLayout = nullptr;
    TalentTierLayout* _doubleTalentLayout = nullptr;
    Engine::RectTransform* _onboardingEmptyTierLayout = nullptr;
    Engine::Label* _talentPointLabel = nullptr;
    Core::UISlider* _progressSlider = nullptr;
    Core::VerticalLayout* _tierLayouter = nullptr;
    Engine::RectTransform* _talentTierContainer = nullptr;
    Engine::SceneObject* _lockState = nullptr;
    Engine::RectTransform* _contentTransform = nullptr;
    Engine::RectTransform* _scrollViewportTransform = nullptr;

    static void InitializeType(Engine::Provider<Crew::ITalentService> talentService,
                               Engine::Provider<Economy::IUnlockService> unlockService);
    static void ResetTypeForTests();

    const std::vector<TalentTierLayout*>& tierLayouts() const { return _tierLayouts; }
    int passedTiers() const { return _passedTiers; }
    float sliderValue() const;
    bool isFeatureUnlocked() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<TalentsPage>& t);

protected:
    void Loaded() override;
    void Enabled() override;

private:
    void UpdateProgressSlider();
    void ScrollTo(const TalentTierLayout& section);

    int _numberOfTiers = 0;
    std::vector<TalentTierLayout*> _tierLayouts;
    Engine::SceneObject* _onboardingEmptyTierLayoutInstance = nullptr;
    int _talentPoints = 0;
    int _passedTiers = 0;
    float _tierHeight = 0.0f;
    float _sliderValue = 0.0f;
    std::shared_ptr<Crew::ITalentService> _talentService;
};

} // namespace Vellgate::UI::Menu
