#pragma once
// One place to earn a currency in the not-enough-currency popup: an icon
// and a line of text. The popup places the templates as they are (their
// icon and text come from the template); Init sets both from data.

#include "engine/scene/Behaviour.h"

#include <string>

namespace Engine {
class CloneMap;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Shop {

class LocationCell : public Engine::Behaviour {
public:
    struct CellData {
        std::string icon;
        std::string description;
    };

    LocationCell() = default;
    // A copy (an instantiated template) takes the designer data only.
    LocationCell(const LocationCell& other)
        : Engine::Behaviour(other), _icon(other._icon), _description(other._description) {}

    Engine::Image* _icon = nullptr;
    Engine::Label* _description = nullptr;

    void Init(const CellData& data);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<LocationCell>& t);
};

} // namespace Vellgate::Shop
