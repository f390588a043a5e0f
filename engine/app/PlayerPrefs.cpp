/*
 * Passes settings reads and writes to one replaceable store and arranges for writes to be
 * committed. Writes go through Hooked, which adds the commit hooks on first need; reads go
 * straight to the store, as they leave nothing to commit. An in-memory store is there from the
 * start, so calls work before the host supplies its own.
 */
#include "engine/app/PlayerPrefs.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "platform/kv/MemoryKeyValueStore.h"

namespace kage {
namespace {

struct PrefsState {
    std::unique_ptr<platform::KeyValueStore> store = std::make_unique<platform::MemoryKeyValueStore>();
    bool hooked = false;
    std::string notSavedReason;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// Commit at the end of every frame and before a scene change; Runtime::Reset drops hooks,
// so the hook is added again the first time the store is touched after one.
platform::KeyValueStore& Hooked() {
    auto& s = State();
    if (!s.hooked) {
        s.hooked = true;
        // The hooks hold no store of their own: Save looks up the current one when it runs, so a
        // hook added before Use commits the new store.
        Runtime::AddEndOfFrameHook([] { PlayerPrefs::Save(); });
        SceneManager::sceneChanging.Add([](const std::string&) { PlayerPrefs::Save(); });
    }
    return *s.store;
}

}  // namespace

// The store must not be null, since the calls here dereference it unchecked.
void PlayerPrefs::Use(std::unique_ptr<platform::KeyValueStore> store) {
    State().store = std::move(store);
    State().hooked = false;
    State().notSavedReason.clear();
}

void PlayerPrefs::UseUnsaved(std::string why) {
    Use(std::make_unique<platform::MemoryKeyValueStore>());
    // Set after Use, which clears the reason.
    State().notSavedReason = std::move(why);
}

const std::string& PlayerPrefs::NotSavedReason() { return State().notSavedReason; }

// Writes made directly on this reference bypass Hooked and so add no commit hooks.
platform::KeyValueStore& PlayerPrefs::Store() { return *State().store; }

int PlayerPrefs::GetInt(std::string_view key) { return State().store->GetInt(key); }
float PlayerPrefs::GetFloat(std::string_view key) { return State().store->GetFloat(key); }
std::string PlayerPrefs::GetString(std::string_view key) { return State().store->GetString(key); }
void PlayerPrefs::SetInt(std::string_view key, int value) { Hooked().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Hooked().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Hooked().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return State().store->HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Hooked().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Hooked().DeleteAll(); }
void PlayerPrefs::Save() { State().store->Commit(); }

}  // namespace kage
