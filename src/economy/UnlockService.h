/*
 * Declares the service that turns unlock requests into save game changes and events, for single
 * unlockables and for sets of worlds or zones.
 */
#pragma once
// The unlock service over the save game's unlock record (see IUnlockService).

#include "economy/records/IUnlockService.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Economy {

class UnlockService final : public IUnlockService {
public:
    // Throws ArgumentNullError on a null save game, so the other methods use the pointer without
    // checking it.
    explicit UnlockService(std::shared_ptr<Persistence::Save::ISaveGame> saveGame);

    // Callers get a view of the event, while publishing stays with the Unlock overloads.
    Engine::EventView<IUnlock&> onUnlocked() override { return _onUnlocked.view(); }
    Engine::EventView<Level::LevelWorld> onLevelWorldsUnlocked() override { return _onLevelWorldsUnlocked.view(); }
    Engine::EventView<Level::LevelWorld, Level::LevelZone> onLevelZonesUnlocked() override {
        return _onLevelZonesUnlocked.view();
    }

    bool IsUnlocked(const IUnlock& unlock) const override;
    bool Unlock(IUnlock& unlock) override;
    bool Unlock(Level::LevelWorld worlds) override;
    bool Unlock(Level::LevelWorld world, Level::LevelZone zones) override;
    bool IsUnlocked(Level::LevelWorld worlds) const override;
    bool AreAnyUnlocked(Level::LevelWorld worlds) const override;
    bool IsUnlocked(Level::LevelWorld world, Level::LevelZone zones) const override;
    bool AreAnyUnlocked(Level::LevelWorld world, Level::LevelZone zones) const override;

    static void Reflect(Engine::TypeBuilder<UnlockService>& t);

private:
    // Shared ownership keeps the save game alive as long as the service.
    std::shared_ptr<Persistence::Save::ISaveGame> _saveGame;
    Engine::Event<IUnlock&> _onUnlocked;
    // Carries only the newly added worlds, not the full set requested.
    Engine::Event<Level::LevelWorld> _onLevelWorldsUnlocked;
    Engine::Event<Level::LevelWorld, Level::LevelZone> _onLevelZonesUnlocked;
};

} // namespace Vellgate::Economy
