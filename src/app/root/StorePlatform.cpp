/*
 * Puts the store together from the start-up settings: the journal and the receipt key first, then
 * a transport if an address is set, then the store on top of both. With a transport the object
 * registers for updates, and each update polls it.
 */
#include "app/root/StorePlatform.h"

#include "app/root/StartupSettings.h"
#include "core/timing/StaticUpdater.h"
#include "core/util/BuiltInKeys.h"
#include "engine/base/Errors.h"
#include "engine/net/WebStoreTransport.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/Store.h"

#include <fstream>
#include <iterator>

namespace Vellgate::App::Root {

namespace {

std::string ReadKey(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) throw Engine::IOError("Cannot read the store key " + file.string());
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw Engine::IOError("Cannot read the store key " + file.string());
    return text;
}

} // namespace

// An unreadable key file throws from the initializer list, before the object is registered with
// the updater.
StorePlatform::StorePlatform(const StartupSettings& settings)
    : _journal(std::make_unique<Engine::PlatformJournal>()),
      _publicKeyPem(settings.storeKeyFile.empty() ? std::string(Core::Util::BuiltInKeys::StorePublicKey())
                                                  : ReadKey(settings.storeKeyFile)) {
    if (!settings.storeUrl.empty()) _transport = std::make_unique<Engine::WebStoreTransport>(settings.storeUrl);
    // Without an address the transport pointer passed here is null.
    _store = std::make_unique<Engine::Store>(*_journal, _transport.get());
    if (_transport) Core::Timing::StaticUpdater::instance().RegisterForUpdate(this);
}

// The store goes before the transport it sends through.
StorePlatform::~StorePlatform() { _store.reset(); }

void StorePlatform::DoUpdate(float deltaTime) {
    (void)deltaTime;
    if (_transport) _transport->Poll();
}

} // namespace Vellgate::App::Root
