#pragma once
// A number of vaults of one kind, as the shop sells them: the kind's data
// (VaultParameters, which the vaults library above defines and where the
// record's registration is instantiated) and the count. Read-only once
// made.

namespace Vellgate::Hideout::Vaults {
class VaultParameters;
}

namespace Vellgate::Hideout {

class VaultItem {
public:
    VaultItem() = default;
    VaultItem(Vaults::VaultParameters* vaultParameters, int count) : _vaultParameters(vaultParameters), _count(count) {}

    Vaults::VaultParameters* vaultParameters() const { return _vaultParameters; }
    int count() const { return _count; }
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("VaultItem").Field("_vaultParameters", &VaultItem::_vaultParameters).Field("_count", &VaultItem::_count);
    }

private:
    Vaults::VaultParameters* _vaultParameters = nullptr;
    int _count = 0;
};

} // namespace Vellgate::Hideout
