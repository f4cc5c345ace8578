/*
 * Loads a whole file into a string in stages that can each fail: the path's type and size are
 * checked before it is opened, then the bytes are read in chunks with the limit checked again.
 */
#include "app/RemoteConfigFile.h"

#include <array>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

using engine::Str;

engine::Result<std::string> ReadRemoteConfigFile(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    using R = engine::Result<std::string>;
    const auto fail = [&](const std::string& why) {
        return R::Fail(Str("Remote configuration \"", path.string(), "\" ", why));
    };
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A status that could not be determined also counts as not existing, so ec picks the message.
    if (!fs::exists(status)) return fail(Str("cannot be read: ", ec ? ec.message() : "no such file"));
    if (!fs::is_regular_file(status)) return fail("is not a regular file");
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return fail(Str("cannot be read: ", ec.message()));
    if (size > MaxRemoteConfigBytes)
        return fail(Str("is larger than ", MaxRemoteConfigBytes, " bytes (", size, " bytes)"));
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot be read");
    std::string text;
    text.reserve(static_cast<std::size_t>(size));
    std::array<char, 65536> chunk;
    // The last, short read fails but still delivers bytes, hence gcount: 70000 bytes come as
    // 65536, then 4464, then 0, which ends the loop.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (text.size() > MaxRemoteConfigBytes)
            return fail(Str("is larger than ", MaxRemoteConfigBytes, " bytes"));
    }
    if (in.bad()) return fail("cannot be read");
    return text;
}
