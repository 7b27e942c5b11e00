/*
 * Switches a tab's content objects together and, after a copy, redirects its object pointers
 * through the clone map; the owning collection makes that call for its records.
 */
#include "ui/core/SimpleTab.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Vellgate::UI::Core {

void SimpleTab::SetTabActive(bool active) {
    // Empty slots are allowed and skipped.
    for (Engine::SceneObject* each : _content)
        if (each) each->SetActive(active);
}

void SimpleTab::OnCloned(const Engine::CloneMap& map) {
    _inactiveTabButton = map.Map(_inactiveTabButton);
    _activeTab = map.Map(_activeTab);
    // Each pointer is taken by reference, so the mapped one is written back into the list.
    for (Engine::SceneObject*& each : _content)
        each = map.Map(each);
}

void SimpleTab::Reflect(Engine::TypeBuilder<SimpleTab>& t) {
    t.Name("SimpleTab")
        .Field("_inactiveTabButton", &SimpleTab::_inactiveTabButton)
        .Field("_activeTab", &SimpleTab::_activeTab)
        .Field("_content", &SimpleTab::_content)
        .Field("isAvailable", &SimpleTab::_isAvailable);
}

} // namespace Vellgate::UI::Core
