/*
 * Checks the pool of temporary render textures: a released texture is handed out again for a
 * matching request, and bad requests or releases are refused with a log entry. pooledCount()
 * counts the idle textures, not those in use.
 */
#include "platform/ui/RenderTexture.h"

#include <gtest/gtest.h>

#include "platform/storage/LogCapture.h"

namespace platform {
namespace {

// The pool is static, so it is emptied on both sides of each test to keep the counts independent
// of test order.
class UiRenderTexture : public ::testing::Test {
protected:
    void SetUp() override { RenderTexture::ClearPool(); }
    void TearDown() override { RenderTexture::ClearPool(); }
};

TEST_F(UiRenderTexture, ReleasedTemporaryIsReusedForTheSameSize) {
    auto a = RenderTexture::GetTemporary(256, 256, 16);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width(), 256);
    EXPECT_EQ(a->depth(), 16);
    EXPECT_TRUE(a->isTemporaryInUse());

    auto other = RenderTexture::GetTemporary(256, 256, 16);
    EXPECT_NE(other, a);  // in use, not shared

    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::pooledCount(), 1u);
    // A different width does not match the idle texture, which therefore stays in the pool for the
    // next request.
    EXPECT_NE(RenderTexture::GetTemporary(128, 256, 16), a);
    EXPECT_EQ(RenderTexture::GetTemporary(256, 256, 16), a);
    EXPECT_EQ(RenderTexture::pooledCount(), 0u);
}

TEST_F(UiRenderTexture, BadRequestsAreRefusedAndLogged) {
    storage_test::LogCapture log;
    EXPECT_EQ(RenderTexture::GetTemporary(0, 256), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);

    auto t = RenderTexture::GetTemporary(64, 64);
    RenderTexture::ReleaseTemporary(t);
    RenderTexture::ReleaseTemporary(t);  // twice
    RenderTexture::ReleaseTemporary(std::make_shared<RenderTexture>(64, 64, 0));  // never pooled
    EXPECT_EQ(RenderTexture::pooledCount(), 1u);
    // One warning is for the second release and one for the texture that did not come from the
    // pool. Neither adds an entry, so the pool still holds just the first.
    EXPECT_EQ(log.Warnings().size(), 2u);
}

}  // namespace
}  // namespace platform
