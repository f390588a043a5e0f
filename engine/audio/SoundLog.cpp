/*
 * Keeps started sounds in one shared queue of bounded length, dropping the oldest, and answers
 * queries with copies or counts.
 */
#include "engine/audio/SoundLog.h"

#include <algorithm>
#include <deque>

namespace kage {
namespace {
std::deque<StartedSound>& Ring() {
    static std::deque<StartedSound> ring;
    return ring;
}
}  // namespace

void SoundLog::Record(StartedSound sound) {
    Ring().push_back(std::move(sound));
    if (Ring().size() > kRingSize) Ring().pop_front();
}

std::vector<StartedSound> SoundLog::Recent(size_t count) {
    size_t n = std::min(count, Ring().size());
    // Clamping n keeps the start iterator inside the ring: with 3 entries and a count of 10, all 3
    // come back.
    return {Ring().end() - static_cast<std::ptrdiff_t>(n), Ring().end()};
}

int SoundLog::CountOf(const std::string& clip) {
    return static_cast<int>(std::count_if(Ring().begin(), Ring().end(), [&](auto& s) { return s.clip == clip; }));
}

void SoundLog::Clear() { Ring().clear(); }

}  // namespace kage
