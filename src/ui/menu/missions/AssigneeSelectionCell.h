#pragma once
// One cell of an assignee chooser: the card in the assignee's colour, its
// stars, the value (the content's value plus its colour bonus on a colour
// match, in the bonus font then), the value and ability icons and the
// model. Selected, it grows to 1.05 over 0.15 s and shows its selection
// image instead of the drop shadow; unavailable, its button stops taking
// taps and the overlay shows. Pressing the button calls the click callback
// with the cell.
//
// Least form: the card module's colour presets are one tinted card image
// (the colour's accent; no colour keeps the designer's tint).

#include "core/values/EventVariable.h"
#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class Material;
class SceneObject;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Hideout {
class IAssignee;
}
namespace Vellgate::UI::Core {
class BaseLayout;
}
namespace Vellgate::UI::Presentation {
class AssigneeStarDisplay;
class RenderedImage;
} // namespace Vellgate::UI::Presentation

namespace Vellgate::UI::Menu::Missions {

class IAssigneeSelectionCellContentProvider;

class AssigneeSelectionCell : public Engine::Behaviour {
public:
    static constexpr float SelectedScale = 1.05f;
    static constexpr float SelectDuration = 0.15f;

    using ClickDelegate = std::function<void(AssigneeSelectionCell&)>;

    AssigneeSelectionCell() = default;
    // A copy (an instantiated template) takes the designer data only.
    AssigneeSelectionCell(const AssigneeSelectionCell& other);
    ~AssigneeSelectionCell() override;

    // Designer data.
    Engine::Button* _button = nullptr;
    Engine::Image* _cardImage = nullptr;
    Engine::SceneObject* _overlay = nullptr;
    Engine::SceneObject* _selectionImage = nullptr;
    Engine::SceneObject* _dropShadow = nullptr;
    Engine::SceneObject* _newMark = nullptr;
    Engine::Label* _valueLabel = nullptr;
    std::string _valuePrefix;
    Engine::Image* _valueTypeImage = nullptr;
    Core::BaseLayout* _valueLayout = nullptr;
    Engine::Image* _abilityImage = nullptr;
    Presentation::AssigneeStarDisplay* _starsDisplay = nullptr;
    Presentation::RenderedImage* _modelImage = nullptr;
    std::shared_ptr<Engine::Material> _defaultFontMaterial;
    std::shared_ptr<Engine::Material> _bonusFontMaterial;

    void Init(Hideout::IAssignee* assignee, std::shared_ptr<IAssigneeSelectionCellContentProvider> contentProvider,
              ClickDelegate onClick, bool isAvailable, bool isColorAffinit, bool abilityEnabled);
    void Refresh();
    void SetSelected(bool value);
    void SetAvailable(bool value);
    void SetNewActive(bool value);
    // Clears the model and forgets its template.
    void Cleanup();
    void OnPressed();

    Hideout::IAssignee* assignee() const { return _assignee; }
    IAssigneeSelectionCellContentProvider* contentProvider() const { return _contentProvider.get(); }
    bool isColorAffinit() const { return _isColorAffinit; }
    bool newActive() const { return _newActive; }
    ::Vellgate::Core::Values::EventVariable<bool>& selected() { return _selected; }
    ::Vellgate::Core::Values::EventVariable<bool>& isAvailable() { return _isAvailable; }
    // Raised at the end of every Init.
    Engine::EventView<> initialized() { return _initialized.view(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AssigneeSelectionCell>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateModel();

    Hideout::IAssignee* _assignee = nullptr;
    std::shared_ptr<IAssigneeSelectionCellContentProvider> _contentProvider;
    ClickDelegate _onClick;
    bool _isColorAffinit = false;
    bool _abilityEnabled = true;
    bool _newActive = false;
    const Engine::SceneObject* _activeRenderTemplate = nullptr;
    ::Vellgate::Core::Values::EventVariable<bool> _selected{false};
    ::Vellgate::Core::Values::EventVariable<bool> _isAvailable{true};
    std::shared_ptr<Engine::Tween> _scaleTween;
    Engine::Subscription _clicked;
    Engine::Event<> _initialized;
};

} // namespace Vellgate::UI::Menu::Missions
