// Picture files made byte by byte for the image-loader tests: PNG chunks
// (for animated PNGs, which no library here writes), GIFs with frames,
// delays and transparency (Qt reads GIF but does not write it), and JPEGs
// with an EXIF orientation (Qt writes JPEG without EXIF).
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

namespace picture_bytes {

// ---- PNG ---------------------------------------------------------------

inline uint32_t Crc32(const std::string& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline std::string Be32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

inline std::string Be16(uint16_t v) { return {char(v >> 8), char(v)}; }

// A chunk with its length and CRC.
inline std::string Chunk(const std::string& type, const std::string& data)
{
    return Be32(uint32_t(data.size())) + type + data + Be32(Crc32(type + data));
}

inline const std::string kPngSignature("\x89PNG\r\n\x1A\n", 8);

// colourType 6 is RGBA, 2 RGB, 0 grey, 3 palette; 8 bits a sample.
inline std::string Ihdr(uint32_t width, uint32_t height, uint8_t colourType = 6)
{
    return Chunk("IHDR", Be32(width) + Be32(height) + std::string{8, char(colourType), 0, 0, 0});
}

inline std::string Actl(uint32_t frames) { return Chunk("acTL", Be32(frames) + Be32(0)); }

struct FrameControl {
    uint32_t sequence = 0;
    uint32_t width = 0, height = 0, x = 0, y = 0;
    uint16_t delayNum = 1, delayDen = 10;
    uint8_t dispose = 0, blend = 0;
};

inline std::string Fctl(const FrameControl& f)
{
    return Chunk("fcTL",
        Be32(f.sequence) + Be32(f.width) + Be32(f.height) + Be32(f.x) + Be32(f.y) + Be16(f.delayNum) +
            Be16(f.delayDen) + std::string{char(f.dispose), char(f.blend)});
}

// Scan lines (filter 0) of bytesPerPixel samples, zlib-compressed.
inline std::string ImageData(
    const std::vector<uint8_t>& samples, uint32_t width, uint32_t height, uint32_t bytesPerPixel)
{
    QByteArray raw;
    for (uint32_t y = 0; y < height; ++y) {
        raw.append(char(0));
        raw.append(reinterpret_cast<const char*>(samples.data()) + size_t(y) * width * bytesPerPixel,
            qsizetype(width * bytesPerPixel));
    }
    const QByteArray packed = qCompress(raw); // a 4-byte length, then a zlib stream
    return std::string(packed.constData() + 4, size_t(packed.size() - 4));
}

// RGBA pixels as 0xRRGGBBAA values.
inline std::vector<uint8_t> Rgba(const std::vector<uint32_t>& pixels)
{
    std::vector<uint8_t> samples;
    for (uint32_t p : pixels)
        samples.insert(samples.end(), {uint8_t(p >> 24), uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
    return samples;
}

inline std::string RgbaData(uint32_t width, uint32_t height, uint32_t rgba)
{
    return ImageData(Rgba(std::vector<uint32_t>(size_t(width) * height, rgba)), width, height, 4);
}

inline std::string Idat(const std::string& data) { return Chunk("IDAT", data); }
inline std::string Fdat(uint32_t sequence, const std::string& data) { return Chunk("fdAT", Be32(sequence) + data); }
inline std::string Iend() { return Chunk("IEND", ""); }

// ---- GIF ---------------------------------------------------------------

struct GifFrame {
    uint16_t x = 0, y = 0, width = 0, height = 0;
    std::vector<uint8_t> indices; // width * height palette indices
    int delay = -1; // hundredths; -1 writes no graphic control extension
    int transparent = -1; // palette index, or -1
    uint8_t disposal = 1; // 1 keep, 2 background, 3 previous
};

inline void Le16(std::string& out, uint16_t v)
{
    out += char(v & 0xFF);
    out += char(v >> 8);
}

// LZW data of 2-bit indices: a clear code before every two indices keeps
// the code width at 3 bits, so no table is needed.
inline std::string GifImageData(const std::vector<uint8_t>& indices)
{
    constexpr uint32_t kClear = 4, kEnd = 5, kWidth = 3;
    std::string bits;
    uint32_t buffer = 0, count = 0;
    auto put = [&](uint32_t code) {
        buffer |= code << count;
        count += kWidth;
        while (count >= 8) {
            bits += char(buffer & 0xFF);
            buffer >>= 8;
            count -= 8;
        }
    };
    for (size_t i = 0; i < indices.size(); ++i) {
        if (i % 2 == 0)
            put(kClear);
        put(indices[i] & 3u);
    }
    put(kEnd);
    if (count)
        bits += char(buffer & 0xFF);
    std::string out(1, char(2)); // LZW minimum code size
    for (size_t i = 0; i < bits.size(); i += 255) {
        const std::string block = bits.substr(i, 255);
        out += char(block.size());
        out += block;
    }
    out += char(0);
    return out;
}

// A GIF89a of four colours (0xRRGGBB) and the given frames.
inline std::string Gif(
    uint16_t width, uint16_t height, const std::vector<uint32_t>& palette, const std::vector<GifFrame>& frames)
{
    std::string out = "GIF89a";
    Le16(out, width);
    Le16(out, height);
    out += char(0x81); // a global table of 2^(1+1) colours
    out += char(0);
    out += char(0);
    for (int i = 0; i < 4; ++i) {
        const uint32_t c = i < int(palette.size()) ? palette[size_t(i)] : 0;
        out += {char(c >> 16), char(c >> 8), char(c)};
    }
    for (const GifFrame& f : frames) {
        if (f.delay >= 0 || f.transparent >= 0) {
            out += {char(0x21), char(0xF9), char(4)};
            out += char((f.disposal << 2) | (f.transparent >= 0 ? 1 : 0));
            Le16(out, uint16_t(f.delay < 0 ? 0 : f.delay));
            out += char(f.transparent < 0 ? 0 : f.transparent);
            out += char(0);
        }
        out += char(0x2C);
        Le16(out, f.x);
        Le16(out, f.y);
        Le16(out, f.width);
        Le16(out, f.height);
        out += char(0);
        out += GifImageData(f.indices);
    }
    out += char(0x3B);
    return out;
}

// ---- JPEG --------------------------------------------------------------

// A JPEG of picture with an APP1 EXIF block storing orientation, right after
// the start-of-image marker.
inline std::string JpegWithOrientation(const QImage& picture, int orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    writer.write(picture);

    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("MM\0\x2A\0\0\0\x08", 8); // big-endian TIFF, IFD at 8
    exif += QByteArray("\0\x01", 2); // one entry
    exif += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8); // orientation, SHORT, count 1
    exif += char(0);
    exif += char(orientation);
    exif += QByteArray(2, '\0'); // value padding
    exif += QByteArray(4, '\0'); // no next IFD
    const int length = int(exif.size()) + 2;
    QByteArray app1("\xFF\xE1", 2);
    app1 += char(length >> 8);
    app1 += char(length & 0xFF);
    app1 += exif;
    jpeg.insert(2, app1);
    return jpeg.toStdString();
}

// A picture in Qt's own PNG or BMP encoding.
inline std::string Encoded(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(picture);
    return bytes.toStdString();
}

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

} // namespace picture_bytes
