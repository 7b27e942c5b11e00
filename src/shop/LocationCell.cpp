/*
 * Fills a cell's icon and text from data and keeps both references right when a template is
 * cloned.
 */
#include "shop/LocationCell.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace Vellgate::Shop {

void LocationCell::Init(const CellData& data) {
    if (_icon) _icon->setSprite(data.icon);
    if (_description) _description->setText(data.description);
}

// The copy constructor leaves both pointers on the template's objects; without this mapping Init
// on a copy would write to the template.
void LocationCell::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _icon = map.Map(_icon);
    _description = map.Map(_description);
}

void LocationCell::Reflect(Engine::TypeBuilder<LocationCell>& t) {
    t.Name("LocationCell")
        .Base<Engine::Behaviour>()
        .Field("_icon", &LocationCell::_icon)
        .Field("_description", &LocationCell::_description);
}

} // namespace Vellgate::Shop
