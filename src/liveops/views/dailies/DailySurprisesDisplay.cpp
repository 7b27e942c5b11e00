/*
 * Builds and drives the row of daily surprise items. Init must run once before the others: it
 * fills _items, and Showing and Hid merely pass their call on to those items.
 */
#include "liveops/views/dailies/DailySurprisesDisplay.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "liveops/progression/IDailySurpriseService.h"
#include "liveops/views/dailies/DailySurpriseDisplayItem.h"
#include "ui/core/BaseLayout.h"

namespace Vellgate::LiveOps::Views::Dailies {

void DailySurprisesDisplay::Init(Progression::IDailySurpriseService* dailySurpriseService,
                                 const Localization::IStrings* strings) {
    _dailySurpriseService = dailySurpriseService;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    // With the service, template, layout or active scene manager missing, _items stays empty and
    // Showing and Hid have nothing to do.
    if (!_dailySurpriseService || !_surpriseTemplate || !_layout || !scenes) return;
    const auto& series = _dailySurpriseService->dailySurpriseRewards();
    const int count = static_cast<int>(series.size());
    for (int i = 0; i < count; ++i) {
        DailySurpriseDisplayItem* item = scenes->Instantiate(*_surpriseTemplate, _layout->sceneObject()->transform());
        item->sceneObject()->SetActive(true);
        // Days count from 1 and the last flag goes to the final index: a series of three gives 1,
        // 2 and 3, with the flag true for 3.
        item->Setup(_dailySurpriseService, series[static_cast<std::size_t>(i)], strings, i + 1, i + 1 == count);
        _items.push_back(item);
    }
    _layout->Align();
}

void DailySurprisesDisplay::Showing() {
    for (DailySurpriseDisplayItem* item : _items)
        item->Showing();
}

void DailySurprisesDisplay::Hid() {
    for (DailySurpriseDisplayItem* item : _items)
        item->Hid();
}

// Made items are not mapped: the copy constructor leaves _items empty, so a clone gets its own
// through Init.
void DailySurprisesDisplay::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _layout = map.Map(_layout);
    _surpriseTemplate = map.Map(_surpriseTemplate);
}

void DailySurprisesDisplay::Reflect(Engine::TypeBuilder<DailySurprisesDisplay>& t) {
    t.Name("DailySurprisesDisplay")
        .Base<Engine::Behaviour>()
        .Field("_layout", &DailySurprisesDisplay::_layout)
        .Field("_surpriseTemplate", &DailySurprisesDisplay::_surpriseTemplate);
}

} // namespace Vellgate::LiveOps::Views::Dailies
