// Saving pictures as GIF: Qt reads back the colours and the transparency.
#include <gtest/gtest.h>

#include <filesystem>

#include <QImage>

#include "GuiApp.h"
#include "TempDir.h"
#include "ZEGifWriter.h"
#include "ZEQtText.h"

namespace {

// A small red picture with a blue row and one clear pixel goes through ZE_SaveGif to disk. Qt then
// decodes that file, so size, colours and alpha are compared after a full round trip. Other calls
// pass a null picture, a null path and a path in a missing folder, and each must answer false.
TEST(GifWriter, ColoursAndTransparencyRoundTrip)
{
    vxtest::EnsureGuiApp();
    TempDir dir;
    QImage picture(8, 4, QImage::Format_ARGB32);
    picture.fill(0xFFFF0000u);
    for (int x = 0; x < 8; ++x)
        picture.setPixel(x, 1, 0xFF0000FFu);
    // Only the alpha of this pixel is compared later, not its colour.
    picture.setPixel(3, 3, 0x00000000u);
    const std::string path = dir.File("p.gif");
    ASSERT_TRUE(ZE_SaveGif(picture, ZE_FromQString(QString::fromStdString(path)).GetString()));
    QImage back(QString::fromStdString(path), "GIF");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), picture.size());
    EXPECT_EQ(back.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(back.pixel(5, 1), 0xFF0000FFu);
    EXPECT_EQ(qAlpha(back.pixel(3, 3)), 0);
    // A finished save may leave nothing behind under the path plus .part.
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST(GifWriter, BadInputFailsWithoutAFile)
{
    vxtest::EnsureGuiApp();
    TempDir dir;
    EXPECT_FALSE(ZE_SaveGif(QImage(), u"/tmp/never.gif"));
    const QImage picture(2, 2, QImage::Format_ARGB32);
    EXPECT_FALSE(ZE_SaveGif(picture, nullptr));
    const std::string path = dir.File("missing/p.gif");
    EXPECT_FALSE(ZE_SaveGif(picture, ZE_FromQString(QString::fromStdString(path)).GetString()));
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
