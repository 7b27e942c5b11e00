#include "ui/menu/ToolTipSpeechBubbleList.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"

#include <utility>

namespace Vellgate::UI::Menu {

void ToolTipSpeechBubbleList::SetRows(std::vector<Row> rows) {
    _rows = std::move(rows);
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    for (Engine::SceneObject* old : _rowObjects)
        if (scenes && old) scenes->Destroy(old);
    _rowObjects.clear();
    if (!scenes || !_rowTemplate || !_rowContainer) return;
    for (const Row& row : _rows) {
        Engine::SceneObject* instance = scenes->Instantiate(*_rowTemplate, _rowContainer->transform());
        instance->SetActive(true);
        if (auto* image = instance->GetComponentInChildren<Engine::Image>(true)) image->setSprite(row.icon);
        if (auto* label = instance->GetComponentInChildren<Engine::Label>(true)) label->setText(row.text);
        _rowObjects.push_back(instance);
    }
}

void ToolTipSpeechBubbleList::OnCloned(const Engine::CloneMap& map) {
    ToolTipSpeechBubble::OnCloned(map);
    _rowTemplate = map.Map(_rowTemplate);
    _rowContainer = map.Map(_rowContainer);
}

void ToolTipSpeechBubbleList::Reflect(Engine::TypeBuilder<ToolTipSpeechBubbleList>& t) {
    t.Name("ToolTipSpeechBubbleList")
        .Base<ToolTipSpeechBubble>()
        .Field("_rowTemplate", &ToolTipSpeechBubbleList::_rowTemplate)
        .Field("_rowContainer", &ToolTipSpeechBubbleList::_rowContainer);
}

} // namespace Vellgate::UI::Menu
