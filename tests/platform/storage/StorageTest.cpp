/*
 * Checks the process-wide access point to the key-value store: Set wires a store in, and Get
 * returns it or falls back to one in memory. That state outlives a single test, so the fixture
 * clears it before and after each one.
 */
#include "platform/storage/Storage.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Log.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace platform {
namespace {

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override { Storage::Set(nullptr); }
    void TearDown() override { Storage::Set(nullptr); }
};

TEST_F(StorageTest, WithoutAStoreFallsBackToOneInMemory) {
    KeyValueStore& store = Storage::Get();
    EXPECT_TRUE(store.IsOpen());
    ASSERT_TRUE(store.SetInt("GameVoiceOn", 0));
    EXPECT_EQ(&Storage::Get(), &store);
    EXPECT_EQ(Storage::Get().GetInt("GameVoiceOn", 1), 0);
}

TEST_F(StorageTest, GetReturnsTheWiredStore) {
    auto wired = std::make_unique<MemoryKeyValueStore>();
    // Taken before the move, which leaves wired null.
    KeyValueStore* expected = wired.get();
    Storage::Set(std::move(wired));
    EXPECT_EQ(&Storage::Get(), expected);
}

TEST_F(StorageTest, ReferenceHeldAcrossReplacementStaysUsable) {
    KeyValueStore& old = Storage::Get();
    ASSERT_TRUE(old.SetInt("k", 1));
    Storage::Set(std::make_unique<MemoryKeyValueStore>());

    // Set must not destroy the replaced store while callers may still hold a reference to it.
    EXPECT_EQ(old.GetInt("k"), 1);
    EXPECT_NE(&Storage::Get(), &old);
    EXPECT_FALSE(Storage::Get().HasKey("k"));
}

TEST_F(StorageTest, LogHookMayReachStorageWhileItFallsBack) {
    bool reached = false;
    const int hook = Log::AddHook([&](const std::string&, const std::string&, LogType type) {
        // The fallback logs a warning from inside Get, so this call enters Get a second time and
        // must neither hang nor fail.
        if (type == LogType::Warning) reached = Storage::Get().IsOpen();
    });
    Storage::Get();
    Log::RemoveHook(hook);
    EXPECT_TRUE(reached);
}

}  // namespace
}  // namespace platform
