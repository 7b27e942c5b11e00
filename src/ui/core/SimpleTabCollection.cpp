/*
 * Keeps the base's list of tab pointers aimed at the records this object holds by value. The list
 * is rebuilt on copying, on Awake and after cloning.
 */
#include "ui/core/SimpleTabCollection.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::UI::Core {

SimpleTabCollection::SimpleTabCollection(const SimpleTabCollection& other)
    : TabCollection<SimpleTab>(other), _simpleTabs(other._simpleTabs) {
    // The list must lead to this object's own records, not to those of the copied collection.
    PointAtRecords();
}

// Adding or removing records later needs this call again, since a vector may move its elements.
void SimpleTabCollection::PointAtRecords() {
    _tabs.clear();
    for (SimpleTab& tab : _simpleTabs)
        _tabs.push_back(&tab);
}

void SimpleTabCollection::Awake() {
    // Comes first so that the base's Awake finds the list filled.
    PointAtRecords();
    TabCollection<SimpleTab>::Awake();
}

void SimpleTabCollection::OnCloned(const Engine::CloneMap& map) {
    TabCollection<SimpleTab>::OnCloned(map);
    for (SimpleTab& tab : _simpleTabs)
        tab.OnCloned(map);
    PointAtRecords();
}

std::unique_ptr<Engine::Component> SimpleTabCollection::Clone() const {
    return std::unique_ptr<Engine::Component>(new SimpleTabCollection(*this));
}

void SimpleTabCollection::Reflect(Engine::TypeBuilder<SimpleTabCollection>& t) {
    t.Name("SimpleTabCollection")
        .Base<Engine::Behaviour>()
        .Field("_tabs", &SimpleTabCollection::_simpleTabs)
        .Field("_selectAudioDefinition", &SimpleTabCollection::_selectAudioDefinition);
}

} // namespace Vellgate::UI::Core
