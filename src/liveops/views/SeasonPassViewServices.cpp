/*
 * Keeps one process-wide set of lazy services for the season pass views. InitializeType replaces
 * the whole set, and each accessor then asks its own entry. Views reach the services through
 * static calls and need no constructor arguments, but they must be ready for null, as the time
 * formatter and the upsell container are.
 */
#include "liveops/views/SeasonPassViewServices.h"

#include "economy/records/IWallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "level/art/UpdateSpecificData.h"
#include "liveops/progression/IPiggyBankService.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/views/LazyService.h"
#include "localization/IStrings.h"
#include "shop/services/IInAppPurchaseService.h"
#include "shop/services/InAppData.h"
#include "ui/core/IUISystem.h"

#include <exception>
#include <utility>

namespace Vellgate::LiveOps::Views {

namespace {

// One entry for each InitializeType parameter, in the same order. A further service needs an entry
// here, a parameter, a Reset call, an accessor and one more empty argument in ResetTypeForTests.
struct Services {
    LazyService<Economy::IWallet> wallet;
    LazyService<UI::Core::IUISystem> uiSystem;
    LazyService<Progression::ISeasonPassService> seasonPass;
    LazyService<Progression::IPiggyBankService> piggyBank;
    LazyService<Shop::Services::InAppData> inAppData;
    LazyService<Shop::Services::IInAppPurchaseService> purchases;
    LazyService<Level::Art::UpdateSpecificData> releaseData;
    LazyService<Localization::IStrings> strings;
};

// A function-local static is built on the first call, so the set exists even when another file's
// static initialiser asks for it.
Services& services() {
    static Services s;
    return s;
}

} // namespace

void SeasonPassViewServices::InitializeType(Engine::Provider<Economy::IWallet> wallet,
                                            Engine::Provider<UI::Core::IUISystem> uiSystem,
                                            Engine::Provider<Progression::ISeasonPassService> seasonPass,
                                            Engine::Provider<Progression::IPiggyBankService> piggyBank,
                                            Engine::Provider<Shop::Services::InAppData> inAppData,
                                            Engine::Provider<Shop::Services::IInAppPurchaseService> purchases,
                                            Engine::Provider<Level::Art::UpdateSpecificData> releaseData,
                                            Engine::Provider<Localization::IStrings> strings) {
    // The providers arrive by value and are moved into their entries. All eight are replaced in
    // each call, so passing an empty one clears that service and does not keep the earlier
    // provider.
    Services& s = services();
    s.wallet.Reset(std::move(wallet));
    s.uiSystem.Reset(std::move(uiSystem));
    s.seasonPass.Reset(std::move(seasonPass));
    s.piggyBank.Reset(std::move(piggyBank));
    s.inAppData.Reset(std::move(inAppData));
    s.purchases.Reset(std::move(purchases));
    s.releaseData.Reset(std::move(releaseData));
    s.strings.Reset(std::move(strings));
}

// Eight empty providers bring the accessors back to answering null, so one test's services do not
// reach the next.
void SeasonPassViewServices::ResetTypeForTests() { InitializeType({}, {}, {}, {}, {}, {}, {}, {}); }

// The accessors share one pattern: the entry resolves its service when asked. Callers ask at the
// time of use, as ActivateGoldPassPressed does, and so follow a later InitializeType.
Economy::IWallet* SeasonPassViewServices::Wallet() { return services().wallet.Get(); }
UI::Core::IUISystem* SeasonPassViewServices::UISystem() { return services().uiSystem.Get(); }
Progression::ISeasonPassService* SeasonPassViewServices::SeasonPass() { return services().seasonPass.Get(); }
Progression::IPiggyBankService* SeasonPassViewServices::PiggyBank() { return services().piggyBank.Get(); }
Shop::Services::InAppData* SeasonPassViewServices::InAppData() { return services().inAppData.Get(); }
Shop::Services::IInAppPurchaseService* SeasonPassViewServices::Purchases() { return services().purchases.Get(); }
Level::Art::UpdateSpecificData* SeasonPassViewServices::ReleaseData() { return services().releaseData.Get(); }
const Localization::IStrings* SeasonPassViewServices::Strings() { return services().strings.Get(); }

void SeasonPassViewServices::Reflect(Engine::TypeBuilder<SeasonPassViewServices>& t) {
    // Only InitializeType is registered; the accessors and the test reset are reached from C++
    // alone.
    t.Name("SeasonPassViewServices").Method("InitializeType", &SeasonPassViewServices::InitializeType);
}

} // namespace Vellgate::LiveOps::Views
