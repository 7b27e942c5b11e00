/*
 * Draws a star rating by switching the sprite, tint and visibility of a fixed list of icons.
 * Filling and hiding are independent passes over that list, so the star count and the maximum can
 * be set in either order. A single marker image is moved between icons to point at one slot.
 * Missing icons are tolerated, and no star count is stored here.
 */
#include "ui/presentation/assignees/AssigneeStarDisplay.h"

#include "core/logging/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"
#include "ui/presentation/AssigneeTweens.h"

namespace Vellgate::UI::Presentation {

namespace {
const std::shared_ptr<Vellgate::Core::Logging::Log>& StarLog() {
    static const auto log = Vellgate::Core::Logging::Log::Create("AssigneeStarDisplay");
    return log;
}
} // namespace

// Slots below count are filled: with 5 icons and a count of 3, indices 0 to 2 are achieved and 3
// and 4 are not. A count above the icon number fills them all, and zero or less empties them all.
void AssigneeStarDisplay::SetStarCount(int count) {
    for (int i = 0; i < static_cast<int>(_icons.size()); ++i)
        SetIconState(i, i < count);
}

void AssigneeStarDisplay::SetIconState(int index, bool achieved) {
    Engine::Image* icon = _icons[static_cast<std::size_t>(index)];
    if (!icon) return;
    icon->setSprite(achieved ? _spriteAchieved : _spriteUnachieved);
    // Without a tint for the new state the icon keeps the colour of its previous state, so tints
    // are best given for both states or neither.
    if (const Core::ColorAsset* tint = achieved ? _colorAchieved : _colorUnachieved) icon->setColor(tint->value());
}

void AssigneeStarDisplay::SetMaxStarCount(int count) {
    for (int i = 0; i < static_cast<int>(_icons.size()); ++i)
        if (_icons[i]) _icons[i]->sceneObject()->SetActive(i < count);
    // Aligned after the loop, because the slots to arrange are known only once every icon has its
    // new visibility.
    if (_iconLayout) _iconLayout->Align();
}

void AssigneeStarDisplay::ShowStarAsAvailable(int starIndex) {
    // starIndex counts from zero, so with 2 stars gained the next slot is index 2. The range is
    // tested before the list is read, and a null icon inside the range is reported as invalid too.
    if (starIndex < 0 || starIndex >= static_cast<int>(_icons.size()) || !_icons[starIndex]) {
        StarLog()->Error(Engine::Format("Invalid starIndex: {0}", starIndex));
        return;
    }
    if (!_availableStarImage) return;
    _availableStarImage->sceneObject()->SetActive(true);
    _availableStarImage->transform()->SetParent(_icons[starIndex]->transform(), false);
    // The offset is cleared after the reparenting, so nothing remains of the marker's place on the
    // icon it was on before.
    if (auto* rect = Engine::RectTransform::Of(_availableStarImage->sceneObject()))
        rect->setAnchoredPosition({0.0f, 0.0f});
}

void AssigneeStarDisplay::HideStarAsAvailable() {
    if (_availableStarImage) _availableStarImage->sceneObject()->SetActive(false);
}

void AssigneeStarDisplay::AnimateStar(int newCount) {
    // The count is turned into the index of its last star: 3 fills and punches index 2. Zero, a
    // count beyond the icons or a null icon returns without a log entry. The other icons are not
    // touched, so the caller sets them through SetStarCount.
    const int index = newCount - 1;
    if (index < 0 || index >= static_cast<int>(_icons.size()) || !_icons[index]) return;
    SetIconState(index, true);
    AssigneeTweens::PunchScale(_icons[index]->transform(), 0.5f, 0.2f);
}

void AssigneeStarDisplay::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Taken by reference so the mapped pointer is written back into the list. The tint assets are
    // not mapped here.
    for (auto*& icon : _icons)
        icon = map.Map(icon);
    _iconLayout = map.Map(_iconLayout);
    _availableStarImage = map.Map(_availableStarImage);
}

void AssigneeStarDisplay::Reflect(Engine::TypeBuilder<AssigneeStarDisplay>& t) {
    t.Name("AssigneeStarDisplay")
        .Base<Engine::Behaviour>()
        .Field("_icons", &AssigneeStarDisplay::_icons)
        .Field("_spriteUnachieved", &AssigneeStarDisplay::_spriteUnachieved)
        .Field("_spriteAchieved", &AssigneeStarDisplay::_spriteAchieved)
        .Field("_colorUnachieved", &AssigneeStarDisplay::_colorUnachieved)
        .Field("_colorAchieved", &AssigneeStarDisplay::_colorAchieved)
        .Field("_iconLayout", &AssigneeStarDisplay::_iconLayout)
        .Field("_availableStarImage", &AssigneeStarDisplay::_availableStarImage);
}

} // namespace Vellgate::UI::Presentation
