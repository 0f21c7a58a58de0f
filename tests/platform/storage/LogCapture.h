/*
 * Registers a Log hook that sorts warnings and errors into two lists and ignores other types, so a
 * test can count what its calls logged, using Clear to start a new count.
 */
#pragma once
// Collects what is logged while it lives (hooks run even with the sink off).
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform::storage_test {

class LogCapture {
public:
    LogCapture()
        : id_(Log::AddHook([this](const std::string& text, const std::string&, LogType type) {
              if (type == LogType::Warning) warnings_.push_back(text);
              if (type == LogType::Error) errors_.push_back(text);
          })) {}
    // The hook holds this object's address, so it must be gone before the lists are.
    ~LogCapture() { Log::RemoveHook(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Errors() const { return errors_; }
    const std::vector<std::string>& Warnings() const { return warnings_; }
    void Clear() {
        errors_.clear();
        warnings_.clear();
    }

private:
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    // Declared last so that both lists exist before the hook is added.
    int id_;
};

}  // namespace platform::storage_test
