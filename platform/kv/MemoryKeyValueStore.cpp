/*
 * Keeps the values in a hash map and tells subclasses what changed. The typed setters meet in
 * Store, which checks the limits, skips values already present, updates the map and then calls the
 * hook; the typed getters meet in Lookup, which treats a wrong type like an absent key.
 */
#include "platform/kv/MemoryKeyValueStore.h"

#include <algorithm>
#include <bit>

#include "platform/Log.h"
#include "platform/kv/ValueLimits.h"

namespace kage::platform {
namespace {

// Exact equality: -0.0f differs from 0.0f, so storing it is a change.
bool SameValue(const StoredValue& a, const StoredValue& b) {
    // Comparing bits also makes a NaN equal to itself, so storing the same one again is no change.
    return a.type == b.type && a.intValue == b.intValue &&
           std::bit_cast<uint32_t>(a.floatValue) == std::bit_cast<uint32_t>(b.floatValue) &&
           a.stringValue == b.stringValue;
}

}  // namespace

// The pointer leads into the map and holds until that entry is erased.
const StoredValue* MemoryKeyValueStore::Lookup(std::string_view key, ValueType type) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.type == type ? &it->second : nullptr;
}

int32_t MemoryKeyValueStore::GetInt(std::string_view key) const {
    const StoredValue* v = Lookup(key, ValueType::Int);
    return v != nullptr ? v->intValue : 0;
}

float MemoryKeyValueStore::GetFloat(std::string_view key) const {
    const StoredValue* v = Lookup(key, ValueType::Float);
    return v != nullptr ? v->floatValue : 0.0f;
}

std::string MemoryKeyValueStore::GetString(std::string_view key) const {
    const StoredValue* v = Lookup(key, ValueType::String);
    return v != nullptr ? v->stringValue : std::string();
}

void MemoryKeyValueStore::SetInt(std::string_view key, int32_t value) {
    Store(key, StoredValue::FromInt(value));
}

void MemoryKeyValueStore::SetFloat(std::string_view key, float value) {
    Store(key, StoredValue::FromFloat(value));
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    Store(key, StoredValue::FromString(std::string(value)));
}

void MemoryKeyValueStore::Store(std::string_view key, StoredValue value) {
    // Checked before the map is touched, so a refused value changes nothing and calls no hook.
    if (auto why = ValueLimits::WhyRefused(key, value)) {
        LogError("profile store: refused to store " + ValueLimits::Quoted(key) + " (" + *why +
                 "); it keeps its previous value");
        return;
    }
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (SameValue(it->second, value)) {
        return;
    } else {
        it->second = std::move(value);
    }
    // The hook runs after the map holds the new value, so an override that looks the key up finds
    // the current state.
    OnKeyChanged(key);
}

bool MemoryKeyValueStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

std::optional<StoredValue> MemoryKeyValueStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return;
    }
    values_.erase(it);
    // The name is read after the erase, so `key` must not view the erased entry's own string.
    OnKeyChanged(key);
}

void MemoryKeyValueStore::DeleteAll() {
    values_.clear();
    // Called even when the map was already empty.
    OnAllDeleted();
}

std::vector<std::pair<std::string, StoredValue>> MemoryKeyValueStore::Entries() const {
    std::vector<std::pair<std::string, StoredValue>> entries(values_.begin(), values_.end());
    // The hash map has no order of its own; sorting makes the result repeatable.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
}

// Skips the limit check as well as the hooks, and replaces an entry that is already there.
void MemoryKeyValueStore::Load(std::string key, StoredValue value) {
    values_.insert_or_assign(std::move(key), std::move(value));
}

}  // namespace kage::platform
