#pragma once
// How far into a clip a voice is, read off the engine's unscaled clock, so a
// source's time follows the game clock without being stepped (and stands still
// with it while the application is paused).
namespace platform {

class Playhead {
public:
    // Starts running from seconds into the clip.
    void Run(double now, double seconds);
    void Hold(double now);
    void Resume(double now);
    void Seek(double now, double seconds);
    double Elapsed(double now) const;
    bool running() const { return running_; }

private:
    double anchor_ = 0;  // clock value when offset_ was taken
    double offset_ = 0;
    bool running_ = false;
};

}  // namespace platform
