#pragma once
// The base of the cells that sell a product for real money: the purchase
// source they start purchases with (cellOrigin, empty by default; the shop
// content gives its own scene object's name), a redraw and a way to take
// the cell out of the shop.

#include "engine/scene/Behaviour.h"
#include "shop/views/IRefreshableCell.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Shop::Views {

class InAppCell : public Engine::Behaviour, public IRefreshableCell {
public:
    const std::string& cellOrigin() const { return _cellOrigin; }
    void SetOrigin(std::string origin) { _cellOrigin = std::move(origin); }
    // Deactivates the cell.
    virtual void Disable();

    static void Reflect(Engine::TypeBuilder<InAppCell>& t);

private:
    std::string _cellOrigin;
};

} // namespace Vellgate::Shop::Views
