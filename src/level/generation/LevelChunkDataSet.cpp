/*
 * Draws chunk data from a deck by moving one index through a shuffled order of borrowed pointers.
 * Shuffle, Reset and GetNextChunkData share that index, and it points at the card to be looked at
 * next. The deck is shuffled at the first draw rather than as cards are added, so cards may be
 * added in any order before then.
 */
#include "level/generation/LevelChunkDataSet.h"

#include "core/logging/Log.h"
#include "core/util/CollectionExtensions.h"
#include "core/util/NumberExtensions.h"
#include "engine/base/Errors.h"
#include "level/generation/LevelChunkData.h"

namespace Vellgate::Level::Generation {

const std::shared_ptr<Core::Logging::Log> LevelChunkDataSet::_log = Core::Logging::Log::Create("LevelChunkDataSet");

float LevelChunkDataSet::nextChunkLength() const {
    if (_currentIndex < 0 || _currentIndex >= count()) throw Engine::ArgumentOutOfRangeError("index");
    return _chunkData[static_cast<std::size_t>(_currentIndex)]->length();
}

void LevelChunkDataSet::Shuffle() {
    Core::Util::CollectionExtensions::Shuffle(_chunkData);
    _currentIndex = 0;
}

const LevelChunkData* LevelChunkDataSet::GetNextChunkData(float maxLength, float requiredRunSpeed) {
    if (_chunkData.empty()) {
        _log->Error("NO CHUNKS OF THIS TYPE!");
        return nullptr;
    }
    if (!_initiallyShuffled) {
        Shuffle();
        _initiallyShuffled = true;
    }
    if (isAtEnd() && !_reshuffleOnReachingEnd) return nullptr;

    const int start = _currentIndex;
    while (true) {
        const LevelChunkData* card = _chunkData[static_cast<std::size_t>(_currentIndex)];
        ++_currentIndex;
        const bool fits = card->length() <= maxLength &&
                          (requiredRunSpeed < 0.0f ||
                           Core::Util::NumberExtensions::IsBetween(requiredRunSpeed, card->requiredRunSpeed().minimum(),
                                                                   card->requiredRunSpeed().maximum()));
        if (fits) {
            // Shuffling as the last card is taken keeps the index of a reshuffling deck inside the
            // deck between draws.
            if (isAtEnd() && _reshuffleOnReachingEnd) Shuffle();
            return card;
        }
        if (isAtEnd()) {
            if (!_reshuffleOnReachingEnd) return nullptr;
            _currentIndex = 0;
        }
        // Back at the starting card, so the whole deck was looked at. With three cards, start 2
        // and only card 0 fitting, the draw passes card 2, wraps to 0 without shuffling, takes
        // card 0 and leaves the index at 1.
        if (_currentIndex == start) return nullptr;
    }
}

} // namespace Vellgate::Level::Generation
