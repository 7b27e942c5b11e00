/*
 * Fills the leaderboard popup from a service and positions its list. The service comes from one
 * provider that all instances share; Loaded asks it once, and each Showing then runs Clear,
 * BuildRows, the header labels and Scroll. That order matters: Scroll reads the active state, the
 * row list and the aligned height that BuildRows leaves behind. The rows and headers last from
 * BuildRows to the next Clear, while the templates and the own-high-score element are reused
 * between showings.
 */
#include "liveops/progressionviews/SinglePlayerLeaderboardPopup.h"

#include "core/logging/Log.h"
#include "core/util/NumberExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"
#include "liveops/progressionviews/SinglePlayerLeaderboardEntryDisplay.h"
#include "liveops/progressionviews/SinglePlayerLeaderboardSpacer.h"
#include "liveops/progressionviews/YourHighscoreElement.h"
#include "liveops/services/progression/SinglePlayerLeaderboardEntry.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/LocalizedText.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Vellgate::LiveOps::ProgressionViews {

using Progression::HighscoreMedal;
using Progression::SinglePlayerLeaderboardEntry;

namespace {
// A function-local static is built on first use, so it doesn't depend on the order in which
// globals are initialised. It starts empty.
Engine::Provider<Progression::ISinglePlayerLeaderboardService>& LeaderboardProvider() {
    static Engine::Provider<Progression::ISinglePlayerLeaderboardService> provider;
    return provider;
}
// A value outside the table is named by its number instead of reading past the end. That includes
// a negative one, which the cast to size_t turns into a huge index.
std::string MedalName(HighscoreMedal medal) {
    const auto index = static_cast<std::size_t>(medal);
    return index < std::size(Progression::HighscoreMedalTable)
               ? std::string(Progression::HighscoreMedalTable[index].name)
               : std::to_string(static_cast<int>(medal));
}
} // namespace

SinglePlayerLeaderboardPopup::SinglePlayerLeaderboardPopup()
    : _popupLog(Vellgate::Core::Logging::Log::Create("SinglePlayerLeaderboardPopup")) {}

// The service, row lists and scroll target stay at their defaults, so Clear on the copy can't
// destroy the source's rows. The pointers taken here still name the source's objects until
// OnCloned translates them.
SinglePlayerLeaderboardPopup::SinglePlayerLeaderboardPopup(const SinglePlayerLeaderboardPopup& other)
    : UI::Core::Popup(other), _highscoreHeaderLabel(other._highscoreHeaderLabel),
      _currentHighscoreLabel(other._currentHighscoreLabel),
      _currentTierImageContainer(other._currentTierImageContainer), _currentTierLabel(other._currentTierLabel),
      _headerLayouts(other._headerLayouts), _leaderboardLayout(other._leaderboardLayout), _scroll(other._scroll),
      _normalTemplate(other._normalTemplate), _currentTemplate(other._currentTemplate),
      _diamondTemplate(other._diamondTemplate), _yourHighscoreElement(other._yourHighscoreElement),
      spacerData(other.spacerData), _spacerTemplate(other._spacerTemplate),
      _popupLog(Vellgate::Core::Logging::Log::Create("SinglePlayerLeaderboardPopup")) {}

SinglePlayerLeaderboardPopup::~SinglePlayerLeaderboardPopup() = default;

// Must run before a popup is loaded: Loaded asks the provider once, and a popup loaded earlier
// keeps its null service.
void SinglePlayerLeaderboardPopup::InitializeType(
    Engine::Provider<Progression::ISinglePlayerLeaderboardService> leaderboard) {
    LeaderboardProvider() = std::move(leaderboard);
}

void SinglePlayerLeaderboardPopup::ResetTypeForTests() { LeaderboardProvider() = {}; }

// The max keeps the upper bound at zero or above, as std::clamp requires: a list of 300 in a
// viewport of 400 yields 0. With content y 300, target y -100, viewport 400 and list 1000 the
// result is 300 + 100 - 200 = 200, inside the range 0 to 600.
float SinglePlayerLeaderboardPopup::ScrollOffset(float contentY, float targetY, float viewportHeight,
                                                 float contentHeight) {
    const float top = std::max(contentHeight - viewportHeight, 0.0f);
    return std::clamp(contentY - targetY - viewportHeight * 0.5f, 0.0f, top);
}

void SinglePlayerLeaderboardPopup::Loaded() {
    UI::Core::Popup::Loaded();
    _leaderboard = LeaderboardProvider() ? LeaderboardProvider()() : nullptr;
    if (_highscoreHeaderLabel)
        _highscoreHeaderLabel->setText(UI::Core::LocalizedText::Of(strings(), "CelebrationHighScoreTitle"));
    if (_scroll && _leaderboardLayout)
        _scroll->setContent(Engine::RectTransform::Of(_leaderboardLayout->sceneObject()));
}

// Appends to the row lists, so Clear has to run first or a second showing would list the entries
// twice.
void SinglePlayerLeaderboardPopup::BuildRows() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_leaderboard || !_leaderboardLayout || !scenes) return;
    Engine::Transform* parent = _leaderboardLayout->sceneObject()->transform();
    const SinglePlayerLeaderboardEntry* last = _leaderboard->lastCompletedGoal();
    const int highscore = _leaderboard->currentHighscore();
    std::optional<HighscoreMedal> previous;
    for (const SinglePlayerLeaderboardEntry& entry : _leaderboard->leaderboard()) {
        // Each tier is compared with its direct neighbour only: Diamond, Diamond, Wood gets one
        // header, before the third row, and a tier that returned further down would get another.
        if (previous && *previous != entry.medalTier) {
            const auto data = std::find_if(spacerData.begin(), spacerData.end(),
                                           [&entry](const auto& d) { return d.medalTier == entry.medalTier; });
            // previous moves on even when no header is made, so a missing record is logged once
            // per run of entries, not once per row.
            if (data == spacerData.end()) {
                _popupLog->Error("No spacer data found for " + MedalName(entry.medalTier), this);
            } else if (_spacerTemplate) {
                SinglePlayerLeaderboardSpacer* header = scenes->Instantiate(*_spacerTemplate, parent);
                header->sceneObject()->SetActive(true);
                header->Setup(*data, strings());
                _headers.push_back(header);
            }
        }
        // Compared by address: lastCompletedGoal has to point into the same list that
        // leaderboard() yields, as an equal copy would not match.
        const bool current = &entry == last;
        SinglePlayerLeaderboardEntryDisplay* rowTemplate = entry.medalTier == HighscoreMedal::Diamond ? _diamondTemplate
                                                           : current                                  ? _currentTemplate
                                                                                                      : _normalTemplate;
        // A missing special template falls back to the normal one; if that is missing too, the
        // entry gets no row.
        if (!rowTemplate) rowTemplate = _normalTemplate;
        if (rowTemplate) {
            SinglePlayerLeaderboardEntryDisplay* row = scenes->Instantiate(*rowTemplate, parent);
            row->sceneObject()->SetActive(true);
            row->Setup(entry, _leaderboard->IsGoalGained(entry), current, highscore, strings());
            _rows.push_back(row);
        }
        previous = entry.medalTier;
    }
    if (_yourHighscoreElement) {
        Engine::SceneObject* own = _yourHighscoreElement->sceneObject();
        own->SetActive(!last);
        if (!last) {
            // The element exists before the rows do, so under the same parent it would otherwise
            // stand above them.
            own->transform()->SetAsLastSibling();
            _yourHighscoreElement->SetHighscoreLabel(highscore, strings());
        }
    }
    _leaderboardLayout->Align();
}

void SinglePlayerLeaderboardPopup::Scroll() {
    // Reset first, so a showing that finds no target reports null instead of an earlier showing's
    // row.
    _scrollTarget = nullptr;
    if (!_leaderboard || !_leaderboardLayout) return;
    // BuildRows activates this element only while there is no last completed goal, so its active
    // state picks the case.
    if (_yourHighscoreElement && _yourHighscoreElement->sceneObject()->activeSelf())
        _scrollTarget = Engine::RectTransform::Of(_yourHighscoreElement->sceneObject());
    else if (const SinglePlayerLeaderboardEntry* last = _leaderboard->lastCompletedGoal())
        for (SinglePlayerLeaderboardEntryDisplay* row : _rows)
            if (row->entry() == last) _scrollTarget = Engine::RectTransform::Of(row->sceneObject());
    Engine::RectTransform* content = Engine::RectTransform::Of(_leaderboardLayout->sceneObject());
    if (!_scrollTarget || !content) return;
    auto* viewport = dynamic_cast<Engine::RectTransform*>(content->parent());
    if (!viewport) return;
    // Both points are measured in viewport space, so the current scroll position cancels out in
    // their difference.
    const float contentY = viewport->InverseTransformPoint(content->position()).y;
    const float targetY = viewport->InverseTransformPoint(_scrollTarget->position()).y;
    const float offset =
        ScrollOffset(contentY, targetY, viewport->rect().height, _leaderboardLayout->calculatedHeight());
    content->setAnchoredPosition(Engine::Vector2(content->anchoredPosition().x, offset));
    if (_scroll) _scroll->NotifyValueChanged();
}

void SinglePlayerLeaderboardPopup::Showing() {
    UI::Core::Popup::Showing();
    if (!_leaderboard) return;
    Clear();
    BuildRows();
    if (_currentHighscoreLabel)
        _currentHighscoreLabel->setText(
            Core::Util::NumberExtensions::ToStringWithThousandSeparator(_leaderboard->currentHighscore()));
    const SinglePlayerLeaderboardEntry* last = _leaderboard->lastCompletedGoal();
    if (_currentTierImageContainer) _currentTierImageContainer->SetActive(last != nullptr);
    if (_currentTierLabel && last) _currentTierLabel->setText(last->GetEntryName(strings()));
    for (UI::Core::BaseLayout* layout : _headerLayouts)
        if (layout) layout->Align();
    Scroll();
    if (_leaderboard->isNewlyUnlocked()) _leaderboard->setIsNewlyUnlocked(false);
}

// Without an active scene manager nothing is destroyed here, but the lists are still emptied, so
// rows() and Scroll don't meet pointers from an earlier showing.
void SinglePlayerLeaderboardPopup::Clear() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (scenes) {
        for (SinglePlayerLeaderboardEntryDisplay* row : _rows)
            scenes->Destroy(row->sceneObject());
        for (SinglePlayerLeaderboardSpacer* header : _headers)
            scenes->Destroy(header->sceneObject());
    }
    _rows.clear();
    _headers.clear();
}

void SinglePlayerLeaderboardPopup::Hid() {
    UI::Core::Popup::Hid();
    Clear();
}

// Without this mapping the clone would write into the labels and layouts of its source. The
// layouts are walked by reference so that each mapped pointer is stored back in the vector.
void SinglePlayerLeaderboardPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    _highscoreHeaderLabel = map.Map(_highscoreHeaderLabel);
    _currentHighscoreLabel = map.Map(_currentHighscoreLabel);
    _currentTierImageContainer = map.Map(_currentTierImageContainer);
    _currentTierLabel = map.Map(_currentTierLabel);
    for (auto*& layout : _headerLayouts)
        layout = map.Map(layout);
    _leaderboardLayout = map.Map(_leaderboardLayout);
    _scroll = map.Map(_scroll);
    _normalTemplate = map.Map(_normalTemplate);
    _currentTemplate = map.Map(_currentTemplate);
    _diamondTemplate = map.Map(_diamondTemplate);
    _yourHighscoreElement = map.Map(_yourHighscoreElement);
    _spacerTemplate = map.Map(_spacerTemplate);
}

// A new designer field belongs here, in the copy constructor and, if it points to a scene object,
// in OnCloned. The service, rows, headers and scroll target are run-time state and stay out.
void SinglePlayerLeaderboardPopup::Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardPopup>& t) {
    using C = SinglePlayerLeaderboardPopup;
    t.Name("SinglePlayerLeaderboardPopup")
        .Base<UI::Core::Popup>()
        .Field("_highscoreHeaderLabel", &C::_highscoreHeaderLabel)
        .Field("_currentHighscoreLabel", &C::_currentHighscoreLabel)
        .Field("_currentTierImageContainer", &C::_currentTierImageContainer)
        .Field("_currentTierLabel", &C::_currentTierLabel)
        .Field("_headerLayouts", &C::_headerLayouts)
        .Field("_leaderboardLayout", &C::_leaderboardLayout)
        .Field("_scroll", &C::_scroll)
        .Field("_normalTemplate", &C::_normalTemplate)
        .Field("_currentTemplate", &C::_currentTemplate)
        .Field("_diamondTemplate", &C::_diamondTemplate)
        .Field("_yourHighscoreElement", &C::_yourHighscoreElement)
        .Field("spacerData", &C::spacerData)
        .Field("_spacerTemplate", &C::_spacerTemplate)
        .Method("InitializeType", &C::InitializeType);
}

} // namespace Vellgate::LiveOps::ProgressionViews
