/*
 * Tests that a clip's samples can be produced on first use, exactly once, even when two threads
 * ask together, and that clips without a maker work too.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace platform::audio_test {
namespace {

TEST(AudioClipTest, ALazyClipIsMadeOnceWhicheverThreadAsksFirst) {
    std::atomic<int> made{0};
    auto clip = AudioClip::CreateLazy("tone", [&made] {
        ++made;
        // Half a second's worth of samples, which is why the length below is 0.5.
        return std::vector<float>(AudioFormat::kSampleRate / 2, 0.25f);
    });
    EXPECT_EQ(made.load(), 0) << "nothing is made before it is wanted";

    // A background worker and the main thread race for the first use.
    std::thread worker([&] { clip->Prepare(); });
    // Either thread may get there first. If the worker is already making the samples, this call
    // has to wait for them, since an early answer would be 0.
    const float length = clip->length();
    worker.join();

    EXPECT_EQ(made.load(), 1);
    EXPECT_FLOAT_EQ(length, 0.5f) << "the length waits for the samples, never reads an empty clip";
    EXPECT_EQ(clip->samples(), AudioFormat::kSampleRate / 2);
    EXPECT_FLOAT_EQ(clip->data().front(), 0.25f);
}

TEST(AudioClipTest, AClipMadeFromSamplesAndALazyOneWithoutAMakerAreAsGiven) {
    EXPECT_EQ(AudioClip::Create("given", std::vector<float>(10, 0.1f))->samples(), 10);
    EXPECT_EQ(AudioClip::CreateLazy("none", nullptr)->samples(), 0) << "no maker: an empty clip, no crash";
}

}  // namespace
}  // namespace platform::audio_test
