#pragma once
// Plays clips from an object: one main clip (Play, Pause, UnPause, Stop, time,
// loop) and any number of overlapping one-shots. Its state follows the engine's
// unscaled clock; the sound itself goes to the output of the current
// AudioSystem (none wired: the source keeps its state and stays silent).
//
// Disabling the source or its object stops everything; with playOnEnable set,
// each enabling plays the clip from the start. While the application is paused
// (behind an ad) every sounding voice holds, and goes on afterwards.
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Playhead.h"
#include "platform/core/Component.h"

namespace platform {

class AudioClip;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;        // read when the clip starts
    bool playOnEnable = false;

    float volume() const { return volume_; }
    // Clamped to [0, 1]; playing voices follow at once.
    void SetVolume(float volume);

    // Starts the clip from the beginning (or from a time set while stopped);
    // a paused clip goes on where it stands.
    void Play();
    // Holds the clip and every one-shot.
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.f);

    // Seconds into the main clip; 0 when it is stopped or has run out.
    float time() const;
    void SetTime(float seconds);
    // Something of this source is sounding (paused voices are not).
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        Playhead head;
        float scale = 1.f;
        bool loop = false;
        bool heldByApplication = false;
        bool Finished(double now) const;
        bool Sounding(double now) const { return head.running() && !Finished(now); }
    };

    bool CanPlay(const AudioClip* what, const char* call) const;
    Voice StartVoice(const std::shared_ptr<AudioClip>& what, float scale, bool looping, bool oneShot,
                     float offset);
    void StopVoice(const Voice& voice);
    void PruneOneShots(double now);
    template <class Fn>
    void ForEachVoice(Fn fn);

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    float volume_ = 1.f;
    float startTime_ = 0.f;  // where the next Play starts, set while stopped
};

}  // namespace platform
