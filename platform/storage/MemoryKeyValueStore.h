#pragma once
// Store that lives only as long as the process: the fallback when no file store
// is wired, and a stand-in for tests (including a store that refuses writes).
#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/StoredValue.h"

namespace platform {

class MemoryKeyValueStore final : public KeyValueStore {
public:
    bool HasKey(const std::string& key) override;
    int GetInt(const std::string& key, int defaultValue = 0) override;
    float GetFloat(const std::string& key, float defaultValue = 0.f) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
    bool SetInt(const std::string& key, int value) override;
    bool SetFloat(const std::string& key, float value) override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool DeleteKey(const std::string& key) override;
    bool DeleteAll() override;
    bool IsOpen() const override { return true; }

    // While set, every write and delete fails (and logs) like a store that
    // cannot be written; reads keep working.
    void SetFailWrites(bool fail) { failWrites_ = fail; }

private:
    template <typename T>
    T Read(const std::string& key, const T& defaultValue);
    bool Write(const std::string& key, StoredValue value);
    bool WritesRefused(const char* operation) const;

    std::mutex mutex_;
    std::unordered_map<std::string, StoredValue> entries_;
    std::atomic<bool> failWrites_{false};
};

}  // namespace platform
