#pragma once
// A shop cell that redraws itself from its data (the catalogue, the wallet,
// the offers) when the content refreshes; it keeps no state of its own.

namespace Vellgate::Shop::Views {

class IRefreshableCell {
public:
    virtual ~IRefreshableCell() = default;
    virtual void RefreshUI() = 0;
};

} // namespace Vellgate::Shop::Views
