#pragma once
// Engine log: levels, a global switch, and subscriber hooks that always run on
// the main thread (messages from other threads are queued for the next frame).
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogType { Log, Warning, Error, Exception };

const char* LogTypeName(LogType type);

class Log {
public:
    using Hook = std::function<void(const std::string& text, const std::string& stackTrace, LogType type)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text);
    static void Write(LogType type, std::string_view text);

    // Global switch for all log output (sink and hooks).
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // Hooks get every message; the id removes the hook again.
    static int AddHook(Hook hook);
    static void RemoveHook(int id);

    // The default sink prints plain lines to stderr; tests may silence it.
    static void SetSinkEnabled(bool enabled);
    // Optional capture for tests and the headless runner.
    static void SetSink(std::function<void(LogType, const std::string&)> sink);

    // Marks the calling thread as the main thread (done by the engine).
    static void MarkMainThread();
    // Delivers messages queued by other threads; the engine calls it each frame.
    static void FlushPending();
    static void ResetForTests();
};

}  // namespace platform
