#pragma once
// A small scene for tween tests: an engine, one object, and a clock stepped in
// exact quarter seconds where timing matters (no rounding between frames).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TweenRunner.h"

namespace platform::tween_test {

struct Steps {
    static constexpr float kQuarter = 0.25f;  // exact in binary
    static constexpr float kFrame = 1.f / 60.f;
};

class TweenScene : public ::testing::Test {
protected:
    Engine engine;
    GameObject* go = GameObject::Create("mover");

    Transform& transform() { return go->transform(); }
    TweenRunner& runner() { return *engine.tweens(); }
    void Quarters(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(Steps::kQuarter);
    }
};

// Collects warnings logged while it lives (hooks run with the sink off).
class WarningCapture {
public:
    WarningCapture()
        : id_(Log::AddHook([this](const std::string& text, const std::string&, LogType type) {
              if (type == LogType::Warning || type == LogType::Error) messages_.push_back(text);
          })) {}
    ~WarningCapture() { Log::RemoveHook(id_); }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;
    const std::vector<std::string>& messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
    int id_;
};

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace platform::tween_test
