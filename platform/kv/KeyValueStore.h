#pragma once
// A typed key-value store: each key holds one int, float or string value.
// Reading an absent key, or a key that holds another type, gives that type's zero value
// (0, 0.0f, ""). Setting a key replaces both its value and its type.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kage::platform {

enum class ValueType { Int, Float, String };

// Only the member named by `type` is meaningful; the others hold their zero values.
struct StoredValue {
    ValueType type = ValueType::Int;
    int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    [[nodiscard]] static StoredValue FromInt(int32_t v) { return {ValueType::Int, v, 0.0f, {}}; }
    [[nodiscard]] static StoredValue FromFloat(float v) { return {ValueType::Float, 0, v, {}}; }
    [[nodiscard]] static StoredValue FromString(std::string v) {
        return {ValueType::String, 0, 0.0f, std::move(v)};
    }

    bool operator==(const StoredValue&) const = default;
};

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    [[nodiscard]] virtual int32_t GetInt(std::string_view key) const = 0;
    [[nodiscard]] virtual float GetFloat(std::string_view key) const = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;
    [[nodiscard]] virtual std::optional<StoredValue> Find(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every key with its value, sorted by key.
    [[nodiscard]] virtual std::vector<std::pair<std::string, StoredValue>> Entries() const = 0;

    // Makes every write since the last commit durable. Returns false (and logs why) when
    // that failed; the writes stay pending for the next commit.
    virtual bool Commit() = 0;
};

}  // namespace kage::platform
