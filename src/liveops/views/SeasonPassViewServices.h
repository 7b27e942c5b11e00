#pragma once
// The services the season pass views read, each handed in once by the
// composition root as a lazy provider (InitializeType) and resolved on
// first use, then shared by every view of the module. A provider that was
// not handed in, or a service that is not bound, answers null, and the view
// that asked does nothing that needs it.

#include "engine/reflect/Provider.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Economy {
class IWallet;
}
namespace Vellgate::Level::Art {
class UpdateSpecificData;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
class ISeasonPassService;
} // namespace Vellgate::LiveOps::Progression
namespace Vellgate::Shop::Services {
class IInAppPurchaseService;
class InAppData;
} // namespace Vellgate::Shop::Services
namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::LiveOps::Views {

class SeasonPassViewServices {
public:
    static void InitializeType(Engine::Provider<Economy::IWallet> wallet,
                               Engine::Provider<UI::Core::IUISystem> uiSystem,
                               Engine::Provider<Progression::ISeasonPassService> seasonPass,
                               Engine::Provider<Progression::IPiggyBankService> piggyBank,
                               Engine::Provider<Shop::Services::InAppData> inAppData,
                               Engine::Provider<Shop::Services::IInAppPurchaseService> purchases,
                               Engine::Provider<Level::Art::UpdateSpecificData> releaseData,
                               Engine::Provider<Localization::IStrings> strings);
    static void ResetTypeForTests();

    static Economy::IWallet* Wallet();
    static UI::Core::IUISystem* UISystem();
    static Progression::ISeasonPassService* SeasonPass();
    static Progression::IPiggyBankService* PiggyBank();
    static Shop::Services::InAppData* InAppData();
    static Shop::Services::IInAppPurchaseService* Purchases();
    static Level::Art::UpdateSpecificData* ReleaseData();
    static const Localization::IStrings* Strings();

    static void Reflect(Engine::TypeBuilder<SeasonPassViewServices>& t);
};

} // namespace Vellgate::LiveOps::Views
