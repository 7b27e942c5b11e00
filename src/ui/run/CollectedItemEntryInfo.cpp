/*
 * Remaps a row's three references after cloning and registers them for reflection.
 */
#include "ui/run/CollectedItemEntryInfo.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace Vellgate::UI::Run {

// The struct has no base class to call this, so whatever holds the rows must do so; until then a
// copied row still points at the source's objects.
void CollectedItemEntryInfo::OnCloned(const Engine::CloneMap& map) {
    amountLabel = map.Map(amountLabel);
    itemIcon = map.Map(itemIcon);
    container = map.Map(container);
}

void CollectedItemEntryInfo::Reflect(Engine::TypeBuilder<CollectedItemEntryInfo>& t) {
    t.Name("CollectedItemEntryInfo")
        .Field("amountLabel", &CollectedItemEntryInfo::amountLabel)
        .Field("itemIcon", &CollectedItemEntryInfo::itemIcon)
        .Field("container", &CollectedItemEntryInfo::container);
}

} // namespace Vellgate::UI::Run
