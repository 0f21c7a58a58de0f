#pragma once
// Owns the running tweens; the engine updates it once per frame.
#include <memory>
#include <vector>

namespace platform {

class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();
    void Update(float scaledDt, float unscaledDt);
    void KillAll();
};

}  // namespace platform
