#pragma once
// One entry of a dropdown list: its text, value and background colour, and
// the selection callbacks it calls when clicked (each Setup adds one).

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

struct DropdownItemData {
    std::string text;
    int value = 0;
    Engine::Color backgroundColor = Engine::Color::White;
};

class DropdownMenuItem : public Engine::Behaviour {
public:
    using Selected = std::function<void(DropdownMenuItem&)>;

    Engine::Label* _lable = nullptr;
    Engine::Image* _backgroundImage = nullptr;

    int value() const { return _value; }
    const std::string& text() const { return _text; }

    void Setup(const DropdownItemData& data, Selected onSelected);
    void Setup(const std::string& text, int value, Engine::Color backgroundColor, Selected onSelected);
    void OnItemClicked();

    static void Reflect(Engine::TypeBuilder<DropdownMenuItem>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    int _value = -1;
    std::string _text;
    std::vector<Selected> _onSelected;
};

} // namespace Vellgate::UI::Core
