/*
 * Reads a picture's width and height from its PNG or JPEG header and wraps an accepted file as a
 * collection of one sprite. AsCollection has ReadSize check the file's length, type and
 * dimensions, and only then asks the backend to try decoding it, so an oversized picture never
 * reaches the decoder from here. ReadSize tries PNG on the first 24 bytes, then walks JPEG
 * segments on the same open stream. A failure comes back as false with a message, which
 * AsCollection logs before it returns null.
 */
#include "game/frontend/ImageFile.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Pictures.h"

namespace game {

namespace {

// Both formats store numbers high byte first, and shifts give the same value on any host: 00 00 05
// 56 is 5 * 256 + 86 = 1366.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::uint32_t BigEndian16(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 8) | std::uint32_t{p[1]};
}

bool PngSize(const std::vector<unsigned char>& head, std::uint32_t& w, std::uint32_t& h) {
    static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                                0x0D, 0x0A, 0x1A, 0x0A};
    // The 8-byte signature is followed by a 4-byte chunk length, the type at 12, the width at 16
    // and the height at 20, so fewer than 24 bytes cannot be judged.
    if (head.size() < 24) return false;
    for (std::size_t k = 0; k < kSignature.size(); ++k)
        if (head[k] != kSignature[k]) return false;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    w = BigEndian32(&head[16]);
    h = BigEndian32(&head[20]);
    return true;
}

// Walks the JPEG markers to the first start-of-frame.
bool JpegSize(std::ifstream& in, std::uint32_t& w, std::uint32_t& h) {
    // A file shorter than the 24 bytes asked for earlier leaves the stream failed, and every read
    // would fail until it is cleared. Offset 2 is just past the FF D8 start marker.
    in.clear();
    in.seekg(2);
    unsigned char marker[4];
    for (int guard = 0; guard < 1000; ++guard) {
        if (!in.read(reinterpret_cast<char*>(marker), 4)) return false;
        if (marker[0] != 0xFF) return false;
        const unsigned code = marker[1];
        const std::uint32_t length = BigEndian16(&marker[2]);
        if (length < 2) return false;
        // C4, C8 and CC lie inside the frame range but do not start a frame.
        const bool frame =
            code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (frame) {
            // One byte of sample precision, then the height, then the width.
            unsigned char sof[5];
            if (!in.read(reinterpret_cast<char*>(sof), 5)) return false;
            h = BigEndian16(&sof[1]);
            w = BigEndian16(&sof[3]);
            return true;
        }
        // The length counts its own two bytes, already read: 16 leaves 14 to skip. Under 2 the
        // unsigned subtraction would wrap, hence the check above.
        in.seekg(static_cast<std::streamoff>(length - 2), std::ios::cur);
    }
    return false;
}

}  // namespace

bool ImageFile::ReadSize(const std::filesystem::path& path, int& width, int& height,
                         std::string& problem) {
    width = height = 0;
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
    if (ec) {
        problem = "cannot read " + path.string();
        return false;
    }
    if (bytes > kMaxBytes) {
        problem = path.string() + " is too big (" + std::to_string(bytes) + " bytes)";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> head(24, 0);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    std::uint32_t w = 0, h = 0;
    bool known = PngSize(head, w, h);
    if (!known && head.size() >= 2 && head[0] == 0xFF && head[1] == 0xD8)
        known = JpegSize(in, w, h);
    if (!known) {
        problem = path.string() + " is not a PNG or JPEG picture";
        return false;
    }
    // The upper limit also keeps the casts to int below from losing anything.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
        problem = path.string() + " is " + std::to_string(w) + " x " + std::to_string(h) +
                  " pixels; pictures may be at most " + std::to_string(kMaxSide) + " on a side";
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

std::shared_ptr<const toolkit::SpriteCollection> ImageFile::AsCollection(
    const std::string& relativePath, const std::string& spriteName) {
    int width = 0, height = 0;
    std::string problem;
    if (!ReadSize(engine::Paths::FindData(relativePath), width, height, problem)) {
        engine::Log::Error("The picture is skipped: " + problem);
        return nullptr;
    }
    // The header was sound; a body that does not decode is skipped all the same.
    if (!engine::Pictures::Decodes(engine::Paths::FindData(relativePath))) {
        engine::Log::Warning("The picture is skipped: " +
                             engine::Paths::FindData(relativePath).string() + " does not decode");
        return nullptr;
    }
    auto collection = std::make_shared<toolkit::SpriteCollection>("file:" + relativePath);
    toolkit::SpriteDefinition sprite;
    sprite.name = spriteName;
    sprite.texture = collection->AddTexture(relativePath);
    sprite.size = {static_cast<float>(width), static_cast<float>(height)};
    collection->AddSprite(sprite);
    return collection;
}

}  // namespace game
