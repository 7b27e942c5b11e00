#pragma once
// A row of evolution stars wherever an assignee's evolution is shown: one
// icon per star slot, filled (achieved) or empty, the slots beyond the
// assignee's maximum hidden, an optional marker on the slot that can be
// gained next, and the punch of a newly gained star.
//
// Until the star sprites exist the icons can also take a tint per state
// (optional; without one an icon keeps its colour).
//
// Fails: ShowStarAsAvailable with an index outside the icons logs
// "Invalid starIndex: {0}" (tag "AssigneeStarDisplay") and changes nothing.

#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Image;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Presentation {

class AssigneeStarDisplay : public Engine::Behaviour {
public:
    // Designer data.
    std::vector<Engine::Image*> _icons;
    std::string _spriteUnachieved;
    std::string _spriteAchieved;
    Core::ColorAsset* _colorUnachieved = nullptr;
    Core::ColorAsset* _colorAchieved = nullptr;
    Core::BaseLayout* _iconLayout = nullptr;
    Engine::Image* _availableStarImage = nullptr;

    void SetStarCount(int count);
    void SetMaxStarCount(int count);
    void ShowStarAsAvailable(int starIndex);
    void HideStarAsAvailable();
    // newCount is the new star count, 1 to the number of icons.
    void AnimateStar(int newCount);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AssigneeStarDisplay>& t);

private:
    void SetIconState(int index, bool achieved);
};

} // namespace Vellgate::UI::Presentation
