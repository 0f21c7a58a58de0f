/*
 * Checks that a MemoryKeyValueStore told to fail its writes refuses them, logs them and keeps its
 * old content, then works again once the switch is off.
 */
#include "platform/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

#include "platform/storage/LogCapture.h"

namespace platform {
namespace {

TEST(MemoryKeyValueStoreTest, FailingWritesChangeNothingAndAreLogged) {
    storage_test::LogCapture log;
    MemoryKeyValueStore store;
    ASSERT_TRUE(store.SetInt("kept", 1));

    store.SetFailWrites(true);
    EXPECT_FALSE(store.SetInt("kept", 2));
    EXPECT_FALSE(store.SetFloat("new", 1.f));
    EXPECT_FALSE(store.SetString("new", "v"));
    EXPECT_FALSE(store.DeleteKey("kept"));
    EXPECT_FALSE(store.DeleteAll());
    // One error for each of the five refused calls, both deletes included.
    EXPECT_EQ(log.Errors().size(), 5u);
    EXPECT_EQ(store.GetInt("kept"), 1);
    EXPECT_FALSE(store.HasKey("new"));

    store.SetFailWrites(false);
    EXPECT_TRUE(store.SetInt("kept", 3));
    EXPECT_EQ(store.GetInt("kept"), 3);
}

}  // namespace
}  // namespace platform
