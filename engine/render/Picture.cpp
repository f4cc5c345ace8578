/*
 * Holds RGBA pixels in memory and moves them to and from PNG through libpng's simplified API. The
 * file methods wrap the memory ones: WritePngFile encodes first and then saves the bytes, and
 * ReadPngFile loads the bytes and then decodes them. Expected failures come back as a failed
 * Result or Status with a message, and the file methods put the path in front of it. Rows are
 * stored bottom first, so both directions pass libpng the same negative stride.
 */
#include "engine/render/Picture.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rgba8.h"

namespace engine {

namespace {
// libpng's simplified API takes a signed row stride; a negative one tells it the bottom row comes
// first in the buffer, which is how pictures are stored.
png_int_32 BottomUpStride(int width) {
    // Four bytes per pixel, so a width of 3 gives -12. The buffer pointer passed with it is still
    // the start of the memory, not the last row.
    return -static_cast<png_int_32>(width) * 4;
}
} // namespace

Picture::Picture(int width_, int height_) : width(width_), height(height_) {
    // Zero is allowed and gives an empty picture, which EncodeToPng refuses. The upper limit also
    // bounds the allocation below.
    Require(width >= 0 && height >= 0 && width <= RenderTexture::MaxSize && height <= RenderTexture::MaxSize,
            [&] { return Str("Picture size out of range: ", width, " x ", height); });
    // Widened before multiplying, so the byte count is not computed in int. All zeros means
    // transparent black.
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

Picture Picture::FromRenderTexture(const RenderTexture& source) {
    Picture out(source.Width(), source.Height());
    std::span<const std::uint8_t> src = source.Pixels();
    // A raw byte copy with no flip or conversion, so it relies on the render texture using the
    // same row order and RGBA layout.
    out.pixels.assign(src.begin(), src.end());
    return out;
}

std::size_t Picture::Offset(int x, int y) const {
    // GetPixel and SetPixel both go through here, so they agree on where a pixel lies.
    return rgba8::Offset(x, y, width, height, "Picture");
}

Color32 Picture::GetPixel(int x, int y) const {
    return rgba8::Read(pixels, Offset(x, y));
}

void Picture::SetPixel(int x, int y, Color32 colour) {
    rgba8::Write(pixels, Offset(x, y), colour);
}

Result<std::vector<std::uint8_t>> Picture::EncodeToPng() const {
    if (IsEmpty())
        return Result<std::vector<std::uint8_t>>::Fail(
            Str("cannot encode an empty picture (", width, " x ", height, ") as PNG"));

    png_image image;
    // libpng expects the struct zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;

    const std::uint8_t* rows = pixels.data();
    png_int_32 stride = BottomUpStride(width);
    png_alloc_size_t size = 0;
    // With no output buffer, this pass just reports in size how many bytes the PNG needs. The zero
    // argument leaves the 8-bit samples as they are.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rows, stride, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        return Result<std::vector<std::uint8_t>>::Fail("PNG encoding failed: " + message);
    }
    std::vector<std::uint8_t> out(size);
    // The same arguments again, now into a buffer of that size.
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rows, stride, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        return Result<std::vector<std::uint8_t>>::Fail("PNG encoding failed: " + message);
    }
    // The second call sets size to the bytes it wrote, so the vector is trimmed to match.
    out.resize(size);
    return out;
}

Result<Picture> Picture::DecodePng(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Result<Picture>::Fail("PNG decoding failed: no data");

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Reads just the header, which gives the size before any pixel memory is set aside.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        std::string message = image.message;
        png_image_free(&image);
        return Result<Picture>::Fail("PNG decoding failed: " + message);
    }
    // Checked here because the sizes come from the input. Past this point the casts to int fit and
    // the Picture constructor's range check holds. Leaving early means freeing the image by hand,
    // as the read has begun but not finished.
    if (image.width == 0 || image.height == 0 ||
        image.width > static_cast<png_uint_32>(RenderTexture::MaxSize) ||
        image.height > static_cast<png_uint_32>(RenderTexture::MaxSize)) {
        std::string size = Str(image.width, " x ", image.height);
        png_image_free(&image);
        return Result<Picture>::Fail("PNG decoding failed: picture size out of range: " + size);
    }
    // Replaces the format found in the header, so libpng converts greyscale, palette or RGB input
    // to the four bytes per pixel that the buffer is sized for.
    image.format = PNG_FORMAT_RGBA;
    Picture out(static_cast<int>(image.width), static_cast<int>(image.height));
    // No background colour is passed, because the output keeps its alpha channel. On success this
    // call also releases libpng's read state.
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), BottomUpStride(out.width), nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        return Result<Picture>::Fail("PNG decoding failed: " + message);
    }
    return out;
}

Status Picture::WritePngFile(const std::string& path) const {
    Result<std::vector<std::uint8_t>> encoded = EncodeToPng();
    if (!encoded) return Status::Fail(Str("cannot write ", path, ": ", encoded.ErrorMessage()));
    const std::vector<std::uint8_t>& bytes = encoded.Value();

    // Written beside the target and renamed at the end, so a failed write leaves an existing file
    // at path untouched.
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return Status::Fail(Str("cannot write ", path, ": ", std::strerror(errno)));
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes the buffered bytes out now, so that a full disk, for example, shows up in the
        // check below and not in the destructor, where it would go unnoticed.
        out.flush();
        if (!out) {
            // Closed before removal, since some platforms refuse to delete an open file.
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return Status::Fail(Str("cannot write ", path, ": write failed"));
        }
    }
    std::error_code error;
    // The block above has closed the stream by now. An existing file at path is replaced.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Status::Fail(Str("cannot write ", path, ": ", error.message()));
    }
    return Status::Success();
}

Result<Picture> Picture::ReadPngFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result<Picture>::Fail(Str("cannot read ", path, ": ", std::strerror(errno)));
    // Reads the file whole, as DecodePng works on memory. An empty file gives no bytes and ends as
    // "cannot read <path>: PNG decoding failed: no data".
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Result<Picture> decoded = DecodePng(bytes);
    if (!decoded) return Result<Picture>::Fail(Str("cannot read ", path, ": ", decoded.ErrorMessage()));
    return decoded;
}

} // namespace engine
