#pragma once
// Collects the texts of error messages logged while it lives.
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace game::test {

class ErrorLog {
public:
    ErrorLog()
        : id_(platform::Log::AddHook([this](const std::string& text, const std::string&, platform::LogType type) {
              if (type == platform::LogType::Error) texts.push_back(text);
          })) {}
    ~ErrorLog() { platform::Log::RemoveHook(id_); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    std::vector<std::string> texts;

private:
    int id_;
};

}  // namespace game::test
