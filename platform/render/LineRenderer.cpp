/*
 * Stores a line's points and guards access to them by index. Reads and writes of single points
 * pass through ValidIndex, which logs a bad index, so callers carry on with the origin or an
 * unchanged line.
 */
#include "platform/render/LineRenderer.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

void LineRenderer::SetPositionCount(int count) {
    // Checked before the cast, which would turn a negative count into a huge size.
    if (count < 0) {
        Log::Error("LineRenderer: a point count cannot be negative (" + std::to_string(count) + ")");
        return;
    }
    positions_.resize(static_cast<size_t>(count), Vector3(0.f));
}

Vector3 LineRenderer::GetPosition(int index) const {
    return ValidIndex(index) ? positions_[static_cast<size_t>(index)] : Vector3(0.f);
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (ValidIndex(index)) positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

// A bad index yields the zero point, which is still put through the transform for a local line.
Vector3 LineRenderer::WorldPosition(int index) const {
    Vector3 p = GetPosition(index);
    return useWorldSpace || !gameObject() ? p : transform().TransformPoint(p);
}

bool LineRenderer::ValidIndex(int index) const {
    if (index >= 0 && index < positionCount()) return true;
    Log::Error("LineRenderer: no point " + std::to_string(index) + " (positionCount " +
               std::to_string(positionCount()) + ")");
    return false;
}

}  // namespace platform
