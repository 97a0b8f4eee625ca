// qvstickers: draws the sticker pack's pictures at build time.
//
//   qvstickers --list FILE --out DIR
//
// Every entry of the list ("ravito/emoji/01.png") becomes a 256 x 256 PNG
// with a transparent background at DIR/<entry>, drawn by the drawing of its
// folder and number; an entry without a drawing fails the build.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <QImage>
#include <QPainter>
#include <QString>

#include "PackList.h"
#include "StickerSet.h"

namespace {

constexpr int kSide = 256;
constexpr qreal kDesignSide = 100;

int Fail(const std::string& message)
{
    std::fprintf(stderr, "qvstickers: %s\n", message.c_str());
    return 1;
}

// The drawing for an entry: its folder's name and the number of "NN.png".
stickers::StickerDraw DrawingOf(const std::filesystem::path& entry)
{
    const std::string stem = entry.stem().string();
    int number = 0;
    const auto [end, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
    if (ec != std::errc() || end != stem.data() + stem.size() || entry.extension() != ".png")
        return nullptr;
    return stickers::FindSticker(entry.parent_path().filename().string(), number);
}

QImage Render(stickers::StickerDraw draw)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kSide / kDesignSide, kSide / kDesignSide);
    draw(painter);
    painter.end();
    return image;
}

// Written beside the target and renamed, so a failed run leaves no half file.
bool Save(const QImage& image, const std::filesystem::path& target, std::string& error)
{
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    const std::filesystem::path part = target.string() + ".part";
    if (ec || !image.save(QString::fromStdString(part.string()), "PNG")) {
        error = "cannot write " + part.string();
        return false;
    }
    std::filesystem::rename(part, target, ec);
    if (ec) {
        error = "cannot rename " + part.string() + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5 || std::string(argv[1]) != "--list" || std::string(argv[3]) != "--out")
        return Fail("usage: qvstickers --list FILE --out DIR");
    std::string error;
    vxpack::PackList list;
    if (!vxpack::ReadPackList(argv[2], list, error))
        return Fail(error);
    const std::filesystem::path out = argv[4];
    for (const std::string& entry : list.entries) {
        const stickers::StickerDraw draw = DrawingOf(entry);
        if (!draw)
            return Fail("no drawing for " + entry);
        if (!Save(Render(draw), out / entry, error))
            return Fail(error);
    }
    std::printf("qvstickers: %zu stickers drawn\n", list.entries.size());
    return 0;
}
