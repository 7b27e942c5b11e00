/*
 * Hands one resolver through all the binding groups at start-up, with the intro chunk bound after
 * the event services. The group functions live in their own files and share nothing here but the
 * resolver and the context.
 */
#include "app/root/BindingCatalogue.h"

#include "app/build/ILoadingStats.h"
#include "app/root/BindingContext.h"
#include "app/root/CommonServicesBinding.h"
#include "app/root/IntroChunkBinding.h"
#include "app/root/PlatformBindings.h"
#include "app/root/RunFactoryBinding.h"
#include "core/injection/Resolver.h"

namespace Vellgate::App::Root {

using Core::Injection::Resolver;

// The catalogue's order is this function: each group file binds its rows in
// their catalogue order.
void BindingCatalogue::BindServices(Resolver& r, const BindingContext& context) {
    CommonServicesBinding::BindCommonServices(r, context);
    PlatformBindings::BindPlatformSpecificServices(r);
    PlatformBindings::BindMigrations(r);
    // The settings pointer is dereferenced from here on, so the context must carry settings before
    // this function is called.
    PlatformBindings::BindDateTimeProvider(r, *context.settings);
    PlatformBindings::BindAdSystem(r, *context.settings);
    PlatformBindings::BindInLevelAds(r, *context.settings);
    PlatformBindings::BindReviewService(r);
    PlatformBindings::BindWeightAdjustmentService(r);
    PlatformBindings::BindUrlOpener(r, *context.settings);
    PlatformBindings::BindStore(r, *context.settings);
    RunFactoryBinding::BindRunFactory(r);
    BindApplicationFrame(r, context);
    BindAnalytics(r, context);
    BindGameServices(r, context);
    BindNormalRunMode(r, context);
    BindGameData(r, context);
    BindLevelGeneration(r, context);
    BindAudioAndUI(r, context);
    BindPowerupsAndPickups(r, context);
    BindFeatures(r, context);
    // Decided once per start, after the regular groups: where it is false, the debug rows are
    // never bound.
    if (InstallsDebugTools()) BindDebugTools(r, context);
    RunFactoryBinding::BindEventServices(r);
    IntroChunkBinding::Bind(r);
    // Set last, so that the checkpoint comes after every group above.
    context.loadingStats->SetCheckpoint("BindServices");
}

} // namespace Vellgate::App::Root
