#pragma once
// The base of every label of a status bar: an icon (_image) and a text
// (_label). The bar passes its refresh, its manual update mode and its
// showing and hiding to each of its labels. A label without its text label
// skips DisplayAmount silently.
//
// GetCurrencyFormatted writes an amount above 9999 grouped by three with
// the invariant thousands separator ("10,000"), any other plainly ("9999").

#include "engine/scene/Behaviour.h"

#include <string>

namespace Engine {
class CloneMap;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class StatusLabel : public Engine::Behaviour {
public:
    Engine::Image* _image = nullptr;
    Engine::Label* _label = nullptr;

    virtual void Refresh() = 0;
    virtual void DisplayAmount(int amount) = 0;
    virtual void SetManualUpdateMode(bool manuallyUpdating) { _manuallyUpdating = manuallyUpdating; }
    virtual void Showing() {}
    virtual void Hiding() {}
    bool manuallyUpdating() const { return _manuallyUpdating; }
    Engine::Label* label() const { return _label; }

    static std::string GetCurrencyFormatted(int amount);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<StatusLabel>& t);

protected:
    StatusLabel() = default;
    // A copy (an instantiated template) takes the designer data only.
    StatusLabel(const StatusLabel& other) : Engine::Behaviour(other), _image(other._image), _label(other._label) {}

    bool _manuallyUpdating = false;
};

} // namespace Vellgate::UI::Menu
