#pragma once
// A tab collection of plain tabs (SimpleTab records kept here, in display
// order): each tab switches its content objects with its state.

#include "ui/core/SimpleTab.h"
#include "ui/core/TabCollection.h"

#include <memory>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class SimpleTabCollection : public TabCollection<SimpleTab> {
public:
    SimpleTabCollection() = default;
    SimpleTabCollection(const SimpleTabCollection& other);

    // The tabs themselves; the base's list points at them.
    std::vector<SimpleTab> _simpleTabs;

    void OnCloned(const Engine::CloneMap& map) override;
    std::unique_ptr<Engine::Component> Clone() const override;
    static void Reflect(Engine::TypeBuilder<SimpleTabCollection>& t);

protected:
    void Awake() override;

private:
    void PointAtRecords();
};

} // namespace Vellgate::UI::Core
