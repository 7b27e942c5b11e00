/*
 * Stateless helpers: one detaches and destroys a container's children from the last to the first,
 * the other returns a pointer into the price it searched.
 */
#include "ui/menu/research/ResearchViewParts.h"

#include "economy/ResearchTokenParameters.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vellgate::UI::Menu::Research {

void ResearchViewParts::ClearChildren(Engine::Transform& container) {
    // Counting down keeps the remaining indices valid while each pass detaches the child it
    // visits.
    for (int i = container.childCount() - 1; i >= 0; --i) {
        Engine::SceneObject* child = container.GetChild(i)->sceneObject();
        child->SetActive(false);
        child->transform()->SetParent(nullptr, false);
        Engine::Object::Destroy(child);
    }
}

// The result points into price, so it is good only while that vector stays unchanged. An item with
// a null type fails the cast and counts as no research token.
const Economy::CurrencyItem* ResearchViewParts::FirstItem(const std::vector<Economy::CurrencyItem>& price,
                                                          bool researchToken) {
    for (const Economy::CurrencyItem& item : price)
        if ((dynamic_cast<const Economy::ResearchTokenParameters*>(item.type()) != nullptr) == researchToken)
            return &item;
    return nullptr;
}

} // namespace Vellgate::UI::Menu::Research
