#pragma once
// A line through points, drawn by the window renderer. Points are local to
// the object's transform unless useWorldSpace is set.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

struct LineRendererDefaults {
    static constexpr float kWidth = 0.1f;
};

class LineRenderer : public Component {
public:
    bool useWorldSpace = false;
    Color color;
    float width = LineRendererDefaults::kWidth;
    bool loop = false;  // joins the last point to the first

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    // Indices out of range log an error; GetPosition then gives the origin.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    void SetPositions(std::vector<Vector3> positions);
    const std::vector<Vector3>& GetPositions() const { return positions_; }
    // The point in world space (through the transform unless useWorldSpace).
    Vector3 WorldPosition(int index) const;

private:
    bool ValidIndex(int index) const;

    std::vector<Vector3> positions_;
};

}  // namespace platform
