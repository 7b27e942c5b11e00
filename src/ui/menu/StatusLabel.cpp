#include "ui/menu/StatusLabel.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace Vellgate::UI::Menu {

std::string StatusLabel::GetCurrencyFormatted(int amount) {
    // Grouped with the invariant separator (a comma), not the thin space of
    // the game's other grouped numbers.
    return amount > 9999 ? Engine::Format("{0:N0}", amount) : std::to_string(amount);
}

void StatusLabel::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _image = map.Map(_image);
    _label = map.Map(_label);
}

void StatusLabel::Reflect(Engine::TypeBuilder<StatusLabel>& t) {
    t.Name("StatusLabel")
        .Base<Engine::Behaviour>()
        .Field("_image", &StatusLabel::_image)
        .Field("_label", &StatusLabel::_label);
}

} // namespace Vellgate::UI::Menu
