/*
 * Checks the queue that carries work from any thread to the main thread. AddCallback is static and
 * may be called at any time; the dispatcher component runs what has been queued when the engine
 * steps a frame. The tests queue actions, step, and look at what ran, in which order and on which
 * thread.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "ads/ThreadedCallbackManager.h"
#include "ads/support/AdsFixture.h"

namespace game {
namespace {

using test::AdsTest;

class DispatcherTest : public AdsTest {
protected:
    ThreadedCallbackManager* MakeDispatcher(const char* name = "dispatcher") {
        return platform::GameObject::Create(name)->AddComponent<ThreadedCallbackManager>();
    }
};

TEST_F(DispatcherTest, RunsQueuedActionsOnceInOrderAndLaterOnesNextFrame) {
    std::vector<int> ran;
    ThreadedCallbackManager::AddCallback([&] { ran.push_back(1); });  // before any dispatcher exists
    MakeDispatcher();
    ThreadedCallbackManager::AddCallback([&] {
        ran.push_back(2);
        // Queued while the first frame is working through its actions, so it waits for the next
        // one and the list is still {1, 2} after one step.
        ThreadedCallbackManager::AddCallback([&] { ran.push_back(3); });
    });
    ThreadedCallbackManager::AddCallback(nullptr);  // dropped, never called
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    Step();
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(DispatcherTest, ActionsFromManyThreadsAllRunOnTheMainThread) {
    MakeDispatcher();
    const auto main = std::this_thread::get_id();
    int ran = 0;
    bool allOnMain = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i) {
                ThreadedCallbackManager::AddCallback([&] {
                    // A plain int needs no lock, because the actions run one after another on the
                    // main thread and only their queueing is concurrent.
                    ++ran;
                    allOnMain = allOnMain && std::this_thread::get_id() == main;
                });
            }
        });
    }
    // With all threads joined, the 4 * 250 = 1000 actions are queued before the step, and a single
    // frame must run them all.
    for (auto& t : threads) t.join();
    Step();
    EXPECT_EQ(ran, 1000);
    EXPECT_TRUE(allOnMain);
}

TEST_F(DispatcherTest, ASecondDispatcherRemovesItselfAndTheFirstSurvivesLoads) {
    platform::SceneManager::RegisterScene("Other", [] {});
    auto* first = MakeDispatcher("first");
    MakeDispatcher("second");
    int ran = 0;
    ThreadedCallbackManager::AddCallback([&] { ++ran; });
    Step();
    EXPECT_EQ(ran, 1);  // run once, not once per dispatcher
    EXPECT_EQ(engine->FindObjectsOfType<ThreadedCallbackManager>(true).size(), 1u);
    platform::SceneManager::LoadScene("Other");
    // The load finishes in this frame; a dispatcher that was not kept across scenes would be gone
    // after it.
    Step();
    EXPECT_EQ(ThreadedCallbackManager::instance.get(), first);
}

}  // namespace
}  // namespace game
