/*
 * Checks that a picture survives the trip to a PNG file and back, and that failures are reported
 * by return value and log, not by an exception. Files go into a temporary folder, and a log
 * capture counts the messages.
 */
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <fstream>

#include "platform/render/NullRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/storage/LogCapture.h"
#include "platform/storage/TempDir.h"

using namespace platform;
using storage_test::LogCapture;
using storage_test::TempDir;

namespace {

// A 3 x 2 picture with a distinct colour in every pixel, alpha included.
PixelImage Sample() {
    PixelImage image;
    image.width = 3;
    image.height = 2;
    // All values stay within a byte: the last pixel, i = 5, is (200, 105, 35, 250). Distinct
    // pixels make a swapped row, column or channel show up.
    for (int i = 0; i < 6; ++i) {
        image.rgba.insert(image.rgba.end(), {static_cast<uint8_t>(40 * i), static_cast<uint8_t>(255 - 30 * i),
                                             static_cast<uint8_t>(7 * i), static_cast<uint8_t>(255 - i)});
    }
    return image;
}

TEST(ScreenshotTest, APngReadsBackPixelForPixelWithTopRowFirst) {
    TempDir dir;
    ASSERT_TRUE(dir.Valid());
    const std::string path = dir.File("Screenshots/deep/shot.png");  // folders are made
    const PixelImage image = Sample();
    ASSERT_TRUE(Screenshot::WritePng(image, path));
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels yields RGBA whatever the file stores, so the buffer holds 3 x 2 x 4 =
    // 24 bytes. It belongs to the caller until stbi_image_free.
    unsigned char* back = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(std::vector<uint8_t>(back, back + 24), image.rgba);
    stbi_image_free(back);
}

TEST(ScreenshotTest, NoPictureOrNoPlaceToWriteIsLoggedNotThrown) {
    TempDir dir;
    ASSERT_TRUE(dir.Valid());
    // The temporary stream closes at the end of this statement, leaving a plain file where the
    // second write below needs a folder.
    std::ofstream(dir.File("file")) << "not a folder";
    LogCapture log;
    EXPECT_FALSE(Screenshot::WritePng(PixelImage{}, dir.File("empty.png")));
    EXPECT_FALSE(Screenshot::WritePng(Sample(), dir.File("file/shot.png")));
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(ScreenshotTest, TheNullRendererHasNoFrameToCapture) {
    TempDir dir;
    ASSERT_TRUE(dir.Valid());
    NullRenderer renderer;
    renderer.Render();
    EXPECT_EQ(renderer.framesRendered(), 1);
    EXPECT_EQ(Renderer::Current(), &renderer);
    LogCapture log;
    EXPECT_FALSE(Screenshot::CaptureLastFrame(dir.File("shot.png")));
    EXPECT_FALSE(Screenshot::CaptureCamera(dir.File("camera.png"), 540, 960));
    // A missing frame counts as a warning, one per capture call, while a failed write above is an
    // error.
    EXPECT_EQ(log.Warnings().size(), 2u);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_FALSE(std::filesystem::exists(dir.File("shot.png")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("camera.png")));
}

}  // namespace
