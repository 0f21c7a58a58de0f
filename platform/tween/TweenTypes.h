#pragma once
// Small option types shared by tweens, sequences and paths.
namespace platform {

// How a looping tween starts its next loop: from the start again, backwards,
// or from where the last loop ended (adding the change once more).
enum class LoopType { Restart, Yoyo, Incremental };

// Straight segments between the points, or a smooth curve through them.
enum class PathType { Linear, CatmullRom };

// Whether path points are world positions or positions in the parent's space.
enum class PathSpace { World, Local };

}  // namespace platform
