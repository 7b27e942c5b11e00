#pragma once
// The store of this build: the store stand-in over HTTP to the address of
// the start-up settings (a test backend's responder), or, without one, a
// store that answers every start with PurchasingUnavailable. Its answers
// arrive once a frame through the central updater, on the main thread.
//
// The public key the store's receipts are checked against comes from the
// settings' key file, else from the built-in keys. The store's journal
// holds product and transaction ids only.
//
// Fails: IOError when the key file cannot be read.

#include "core/timing/IUpdate.h"

#include <memory>
#include <string>

namespace Engine {
class PlatformJournal;
class Store;
class WebStoreTransport;
} // namespace Engine

namespace Vellgate::App::Root {

struct StartupSettings;

class StorePlatform final : public Core::Timing::IUpdate {
public:
    explicit StorePlatform(const StartupSettings& settings);
    ~StorePlatform() override;
    StorePlatform(const StorePlatform&) = delete;
    StorePlatform& operator=(const StorePlatform&) = delete;

    Engine::Store& store() { return *_store; }
    const Engine::PlatformJournal& journal() const { return *_journal; }
    const std::string& publicKeyPem() const { return _publicKeyPem; }
    bool hasStore() const { return _transport != nullptr; }

    void DoUpdate(float deltaTime) override;

private:
    std::unique_ptr<Engine::PlatformJournal> _journal;
    std::unique_ptr<Engine::WebStoreTransport> _transport;
    std::unique_ptr<Engine::Store> _store;
    std::string _publicKeyPem;
};

} // namespace Vellgate::App::Root
