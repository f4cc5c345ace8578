/*
 * Checks pictures as they pass through PNG bytes, files and camera targets. A patterned picture is
 * encoded, then decoded either by the engine or directly by libpng, and compared pixel by pixel.
 * Failures of data or files come back as a Result or Status with a message, while impossible sizes
 * and coordinates throw.
 */
#include "engine/render/Picture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderTest.h"

using namespace engine;

namespace {

class PictureTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The test's name is part of the path, so tests running at the same time do not delete
        // each other's files.
        folder =
            std::filesystem::path(::testing::TempDir()) /
            ("flak_picture_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, which could upset the checks that
        // a file does not exist.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        RenderTest::TearDown();
    }

    std::filesystem::path folder;
};

// Every pixel different, with transparent, half and fully opaque alpha.
Picture MakePattern(int width, int height) {
    // The width must be at least 3, because three fixed pixels are written into row 0 below.
    // Products above 255 wrap when cast to a byte.
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y,
                             {static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 51),
                              static_cast<std::uint8_t>((x + y) * 13),
                              static_cast<std::uint8_t>((x * y * 29) % 256)});
    // Red under zero alpha survives only if colours are stored as they are. Multiplying them by
    // alpha, or dropping hidden colours, would lose the 255.
    picture.SetPixel(0, 0, {255, 0, 0, 0});
    picture.SetPixel(1, 0, {0, 255, 0, 128});
    picture.SetPixel(2, 0, {0, 0, 255, 255});
    return picture;
}

// Decodes with libpng directly, rows in file order (top first), as any viewer would.
std::vector<std::uint8_t> DecodeTopDown(const std::vector<std::uint8_t>& png, int& width, int& height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng's simplified API requires the struct to be zeroed and its version set before the
    // first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
    image.format = PNG_FORMAT_RGBA;
    // The buffer size depends on the image size read from the header and on the chosen format, so
    // both must be in place first.
    std::vector<std::uint8_t> rows(PNG_IMAGE_SIZE(image));
    // A row stride of 0 tells libpng that the rows are tightly packed, top row first. On failure
    // the result is empty and width and height stay untouched.
    if (!png_image_finish_read(&image, nullptr, rows.data(), 0, nullptr)) return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return rows;
}

} // namespace

TEST_F(PictureTest, PngRoundTripKeepsEveryPixel) {
    Picture picture = MakePattern(7, 5);
    Result<std::vector<std::uint8_t>> png = picture.EncodeToPng();
    ASSERT_TRUE(png.Ok()) << png.ErrorMessage();
    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // This check has to stop the test, because the memcmp below reads all eight bytes.
    ASSERT_GE(png.Value().size(), sizeof signature);
    EXPECT_EQ(std::memcmp(png.Value().data(), signature, sizeof signature), 0);

    Result<Picture> decoded = Picture::DecodePng(png.Value());
    ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
    EXPECT_EQ(decoded.Value().Width(), 7);
    EXPECT_EQ(decoded.Value().Height(), 5);
    EXPECT_EQ(decoded.Value(), picture);
}

// A round trip through the engine's own decoder cannot notice a file stored upside down if both
// directions flip the rows. Decoding with libpng directly can.
TEST_F(PictureTest, PngFileShowsThePictureTopRowFirst) {
    Picture picture = MakePattern(4, 3);
    Result<std::vector<std::uint8_t>> png = picture.EncodeToPng();
    ASSERT_TRUE(png.Ok());
    int width = 0, height = 0;
    std::vector<std::uint8_t> rows = DecodeTopDown(png.Value(), width, height);
    // A failed decode returns no rows, so this also guards the indexing below.
    ASSERT_EQ(rows.size(), 4u * 3u * 4u);
    for (int fileRow = 0; fileRow < 3; ++fileRow)
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(testing::Message() << "row " << fileRow << " x " << x);
            // Row 0 of a picture is the bottom one, so file row 0 is matched with picture row 2
            // and file row 2 with picture row 0.
            Color32 expected = picture.GetPixel(x, height - 1 - fileRow);
            const std::uint8_t* p = &rows[static_cast<std::size_t>((fileRow * width + x) * 4)];
            EXPECT_EQ((Color32{p[0], p[1], p[2], p[3]}), expected);
        }
}

TEST_F(PictureTest, WritesAndReadsFilesAndNamesTheFileOnFailure) {
    Picture picture = MakePattern(6, 2);
    std::string path = (folder / "Screenshot_Double_Gun_0.png").string();
    Status written = picture.WritePngFile(path);
    ASSERT_TRUE(written.Ok()) << written.ErrorMessage();
    // No temporary file may remain beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    Result<Picture> read = Picture::ReadPngFile(path);
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    EXPECT_EQ(read.Value(), picture);

    // The folder does not exist, and writing must report that instead of creating it. The message
    // has to contain the path so that a user can tell which file failed.
    std::string missing = (folder / "no such folder" / "shot.png").string();
    Status failed = picture.WritePngFile(missing);
    ASSERT_FALSE(failed.Ok());
    EXPECT_NE(failed.ErrorMessage().find(missing), std::string::npos) << failed.ErrorMessage();

    Result<Picture> unread = Picture::ReadPngFile(missing);
    ASSERT_FALSE(unread.Ok());
    EXPECT_NE(unread.ErrorMessage().find(missing), std::string::npos);

    // A file that is not a PNG is an error, not a picture.
    std::string bogus = (folder / "bogus.png").string();
    // The unnamed stream is closed at the end of this statement, so the text is on disk before it
    // is read back.
    std::ofstream(bogus) << "definitely not a png";
    Result<Picture> garbage = Picture::ReadPngFile(bogus);
    ASSERT_FALSE(garbage.Ok());
    EXPECT_NE(garbage.ErrorMessage().find(bogus), std::string::npos);

    // Nor can an empty picture be written; nothing is left behind.
    std::string empty = (folder / "empty.png").string();
    EXPECT_FALSE(Picture().WritePngFile(empty).Ok());
    EXPECT_FALSE(std::filesystem::exists(empty));
    EXPECT_FALSE(std::filesystem::exists(empty + ".tmp"));
}

TEST_F(PictureTest, TruncatedPngIsAnError) {
    Result<std::vector<std::uint8_t>> png = MakePattern(5, 5).EncodeToPng();
    ASSERT_TRUE(png.Ok());
    // Half the data still starts with a valid signature, so the decoder has to notice the missing
    // rest and not return a partly filled picture.
    std::vector<std::uint8_t> cut(png.Value().begin(),
                                  png.Value().begin() + static_cast<long>(png.Value().size() / 2));
    EXPECT_FALSE(Picture::DecodePng(cut).Ok());
    EXPECT_FALSE(Picture::DecodePng({}).Ok());
}

TEST_F(PictureTest, CameraTargetIsCapturedAsTheClearFillOrWhatWasWritten) {
    Camera& camera = MakeCamera("TempCamera");
    auto target = RenderTexture::Create(4, 3);
    camera.SetTargetTexture(target);
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(Color::Clear());

    // A new target is transparent black before any render.
    Result<Picture> before = camera.CaptureTarget();
    ASSERT_TRUE(before.Ok());
    // A picture made from a size alone is also all transparent black, which makes it a fitting
    // reference here.
    EXPECT_EQ(before.Value(), Picture(4, 3));

    camera.SetBackgroundColor({1.0f, 0.5f, 0.0f, 1.0f});
    camera.Render();
    EXPECT_EQ(camera.RenderCount(), 1);
    // The pixel is written after the render, since the solid clear would otherwise overwrite it.
    target->SetPixel(3, 2, {1, 2, 3, 4});
    Result<Picture> shot = camera.CaptureTarget();
    ASSERT_TRUE(shot.Ok());
    // Colour channels are rounded, not cut off: 0.5 * 255 = 127.5 becomes 128.
    EXPECT_EQ(shot.Value().GetPixel(0, 0), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(shot.Value().GetPixel(3, 2), (Color32{1, 2, 3, 4}));

    // Clearing only depth keeps the colours; a solid clear wipes what was written.
    camera.SetClearFlags(CameraClearFlags::Depth);
    camera.Render();
    EXPECT_EQ(target->GetPixel(3, 2), (Color32{1, 2, 3, 4}));
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.Render();
    EXPECT_EQ(target->GetPixel(3, 2), (Color32{255, 128, 0, 255}));

    // The captured picture survives a PNG round trip.
    Result<std::vector<std::uint8_t>> png = camera.CaptureTarget().Value().EncodeToPng();
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(Picture::DecodePng(png.Value()).Value(), camera.CaptureTarget().Value());

    camera.SetTargetTexture(nullptr);
    // Without a target there is nothing to capture, and the error names the camera so that it can
    // be found in a scene.
    Result<Picture> none = camera.CaptureTarget();
    ASSERT_FALSE(none.Ok());
    EXPECT_NE(none.ErrorMessage().find("TempCamera"), std::string::npos);
}

TEST(RenderTexture, SizesAndPixelsOutsideAreRefused) {
    // Each side must be from 1 to MaxSize, and pixel coordinates run from 0 to the size minus 1,
    // so x = 2 is already outside a texture 2 wide.
    EXPECT_THROW(RenderTexture(0, 4), std::logic_error);
    EXPECT_THROW(RenderTexture(4, RenderTexture::MaxSize + 1), std::logic_error);
    RenderTexture texture(2, 2);
    EXPECT_THROW(texture.SetPixel(2, 0, {}), std::logic_error);
    EXPECT_THROW((void)texture.GetPixel(0, -1), std::logic_error);
    EXPECT_THROW(Picture(-1, 3), std::logic_error);
}
