#pragma once
// Keeps the save file's flags in memory for the menus and writes the whole record back on
// every Save(). Lives for the whole run: the first controller wins and survives scene loads,
// a later one destroys its own object.
//
// Writers set a flag on instance->playerData, then call instance->Save().
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/profile/PlayerDataSerializeable.h"

namespace kage {

class PlayerDataController : public Behaviour {
  public:
    static inline Ref<PlayerDataController> instance;
    PlayerDataSerializeable playerData;
    // Appended as text to the persistent data folder; it begins with the separator.
    static constexpr std::string_view fileName = "/GameState.Gd";

    void Awake() override;
    // Reads the file into playerData. A missing file gives a fresh record, saved at once; a
    // file that cannot be read as the record (or is larger than any record) is kept aside as
    // GameState.Gd.damaged-<unix time> and replaced by a fresh one.
    void Load();
    // Writes the whole record, replacing the file atomically.
    void Save();
};

}  // namespace kage
