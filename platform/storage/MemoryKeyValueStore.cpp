/*
 * Keeps typed values in a hash map behind one mutex. The typed getters share Read and the setters
 * share Write, so type matching and replacement are each written once. Writes and deletes ask
 * WritesRefused before they lock: its flag is atomic, and its error is logged without the mutex
 * held.
 */
#include "platform/storage/MemoryKeyValueStore.h"

#include <utility>

#include "platform/core/Log.h"

namespace platform {

// T must be the stored type exactly, as nothing is converted: after SetInt("a", 3), GetFloat("a",
// 1.f) gives 1.
template <typename T>
T MemoryKeyValueStore::Read(const std::string& key, const T& defaultValue) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

bool MemoryKeyValueStore::WritesRefused(const char* operation) const {
    if (!failWrites_) return false;
    Log::Error(std::string("storage: ") + operation + " failed: memory store refuses writes");
    return true;
}

bool MemoryKeyValueStore::Write(const std::string& key, StoredValue value) {
    if (WritesRefused("write")) return false;
    std::lock_guard lock(mutex_);
    // The whole variant is replaced, so an int written over a string leaves no trace of the
    // string.
    entries_.insert_or_assign(key, std::move(value));
    return true;
}

bool MemoryKeyValueStore::HasKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    return entries_.contains(key);
}

int MemoryKeyValueStore::GetInt(const std::string& key, int defaultValue) {
    return Read<int>(key, defaultValue);
}

float MemoryKeyValueStore::GetFloat(const std::string& key, float defaultValue) {
    return Read<float>(key, defaultValue);
}

std::string MemoryKeyValueStore::GetString(const std::string& key, const std::string& defaultValue) {
    return Read<std::string>(key, defaultValue);
}

// The argument's type picks the variant's alternative, and so decides which getter can read the
// entry back.
bool MemoryKeyValueStore::SetInt(const std::string& key, int value) { return Write(key, value); }

bool MemoryKeyValueStore::SetFloat(const std::string& key, float value) { return Write(key, value); }

bool MemoryKeyValueStore::SetString(const std::string& key, const std::string& value) {
    return Write(key, value);
}

bool MemoryKeyValueStore::DeleteKey(const std::string& key) {
    if (WritesRefused("delete")) return false;
    std::lock_guard lock(mutex_);
    entries_.erase(key);
    return true;
}

bool MemoryKeyValueStore::DeleteAll() {
    if (WritesRefused("delete all")) return false;
    std::lock_guard lock(mutex_);
    entries_.clear();
    return true;
}

}  // namespace platform
