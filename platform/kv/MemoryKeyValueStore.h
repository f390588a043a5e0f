#pragma once
// The key-value store as a map in memory; nothing outlives the object. Also the read side
// of SqliteKeyValueStore, which learns of each change through the protected hooks.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/kv/KeyValueStore.h"

namespace kage::platform {

class MemoryKeyValueStore : public KeyValueStore {
  public:
    [[nodiscard]] int32_t GetInt(std::string_view key) const override;
    [[nodiscard]] float GetFloat(std::string_view key) const override;
    [[nodiscard]] std::string GetString(std::string_view key) const override;

    // A value ValueLimits refuses is not stored (an error line says why); the key keeps
    // what it held.
    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    [[nodiscard]] bool HasKey(std::string_view key) const override;
    [[nodiscard]] std::optional<StoredValue> Find(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    [[nodiscard]] std::vector<std::pair<std::string, StoredValue>> Entries() const override;

    // Nothing to make durable.
    bool Commit() override { return true; }

  protected:
    // Hashes std::string and std::string_view alike, so lookups need no temporary string.
    struct KeyHash {
        using is_transparent = void;
        [[nodiscard]] std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    using ValueMap = std::unordered_map<std::string, StoredValue, KeyHash, std::equal_to<>>;

    // Called after `key` got a new value or was deleted (not when a set stored what was
    // already there, nor when an absent key was deleted).
    virtual void OnKeyChanged(std::string_view /*key*/) {}
    // Called after DeleteAll emptied the map.
    virtual void OnAllDeleted() {}

    [[nodiscard]] const ValueMap& Values() const { return values_; }
    // Fills the map without calling the hooks (loading what is already durable).
    void Load(std::string key, StoredValue value);

  private:
    [[nodiscard]] const StoredValue* Lookup(std::string_view key, ValueType type) const;
    void Store(std::string_view key, StoredValue value);

    ValueMap values_;
};

}  // namespace kage::platform
