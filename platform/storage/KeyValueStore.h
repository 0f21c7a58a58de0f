#pragma once
// Persistent preferences: ints, floats and strings by string key. Every
// operation reports failure through its result (false or the default) and the
// log; none throws.
#include <string>

namespace platform {

class KeyValueStore {
public:
    virtual ~KeyValueStore();

    virtual bool HasKey(const std::string& key) = 0;

    // A missing key, an entry of another type or a failed read gives the default.
    virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.f) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;

    // Each write replaces the entry whatever its type was; false on failure.
    virtual bool SetInt(const std::string& key, int value) = 0;
    virtual bool SetFloat(const std::string& key, float value) = 0;
    virtual bool SetString(const std::string& key, const std::string& value) = 0;

    // Deleting a key that is not there succeeds: the key is gone either way.
    virtual bool DeleteKey(const std::string& key) = 0;
    virtual bool DeleteAll() = 0;

    virtual bool IsOpen() const = 0;
    // Reads work but every write fails (the store said so once when opened).
    virtual bool IsReadOnly() const { return false; }
};

}  // namespace platform
