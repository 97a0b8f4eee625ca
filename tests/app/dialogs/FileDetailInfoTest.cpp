// The media details dialog: its numbers as written (rates truncated to two
// decimals, whole kilobits), the rows of an absent stream empty with their
// labels kept, a path's "&" doubled for the static (its tooltip shows the
// path as it is), narrow texts that are not UTF-8, the rows at their places;
// picture mode from the file's header (the format by content, not by name),
// the path alone for a missing or foreign file. Runs at the process's scale.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <QImage>
#include <QImageWriter>

#include "ProcessScale.h"
#include "TempDir.h"
#include "ZEFileDetailInfoDlg.h"
#include "ZEMediaData.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEToolTipCtrl.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace details_test {

using namespace ui;

// Lets the case tables hold plain UTF-8 literals while the dialog's texts are compared as UTF-16.
std::u16string DetailsU(const char* text) { return QString::fromUtf8(text).toStdU16String(); }
std::u16string DetailsRes(int id)
{
    const CVXWString text = ZE_LoadString(id);
    // A std::u16string must not be built from a null pointer, so a null text becomes an empty one.
    return text.GetString() ? text.GetString() : u"";
}

// A picture item over a path, as the media bin holds it.
class CDetailsPictureItem : public CZENormalMData {
public:
    explicit CDetailsPictureItem(const std::u16string& path) : CZENormalMData(2, path.c_str(), nullptr, u"picture") {}
};

// The scale is set once for the suite, while fonts and language texts are made anew for each test.
// A test builds a dialog over a media record or a picture item, and Run opens it, lets the checks
// look at its rows by control id and closes it.
class FileDetailInfoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override
    {
        ZE_CreateUIFontCache();
        m_resources = std::make_unique<CZEUIResources>();
        ASSERT_TRUE(m_resources->LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
    }
    void TearDown() override
    {
        // Messages still queued run while the texts and fonts exist; after that, release goes in
        // the reverse order of SetUp.
        testkit::DrainPosted();
        m_resources.reset();
        ZE_ReleaseUIFontCache();
    }
    // Runs the dialog with fn inside it.
    void Run(CZEFileDetailInfoDlg& dialog, const std::function<void(CZEFileDetailInfoDlg&)>& fn)
    {
        // The callback has to be set before DoModal, which does not return until the dialog ends.
        testkit::OnNextModal([&](HWND) {
            fn(dialog);
            // A failed ASSERT inside fn returns from fn alone, so the dialog is still ended and
            // the test cannot hang here.
            dialog.EndDialog(1);
        });
        dialog.DoModal();
    }
    static std::u16string Text(CZEFileDetailInfoDlg& d, int id) { return d.Row(id).GetWindowText(); }
    static std::u16string Tip(CZEFileDetailInfoDlg& d, int id)
    {
        const CZEToolTipCtrl* tip = d.Row(id).GetToolTip();
        // A row without a tooltip reads differently from one whose tooltip is empty.
        return tip ? tip->GetText() : u"(none)";
    }
    static bool Shown(CZEFileDetailInfoDlg& d, int id)
    {
        // The control's own style bit is read, so the answer does not depend on whether its parent
        // is visible.
        return (GetWindowLong(d.Row(id).GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
    }

    std::unique_ptr<CZEUIResources> m_resources;
    testkit::SpyParent m_parent{{}, 800, 600};
};

TEST_F(FileDetailInfoTest, NumbersAreWrittenAsTheDialogShowsThem)
{
    // 23.999 tells cutting from rounding, which would give 24.00. 8.7 is stored as slightly less
    // than 8.7, so 8.7 * 100 cut to a whole number is 869; the expected 8.70 rules out that plain
    // way.
    const struct {
        double rate;
        const char* shown;
    } rates[] = {{29.97002997, "29.97 fps"}, {23.999, "23.99 fps"}, {8.7, "8.70 fps"}, {25.0, "25.00 fps"},
                 {59.94005994, "59.94 fps"}, {0.0, "0.00 fps"}};
    for (const auto& r : rates)
        EXPECT_EQ(ZE_FormatDetailFrameRate(r.rate), DetailsU(r.shown)) << r.rate;
    // Whole thousands, the rest dropped: 1999999 gives 1999, and 999 gives 0, not 1.
    const struct {
        int bits;
        const char* shown;
    } bitRates[] = {{1999999, "1999 kbps"}, {1000, "1 kbps"}, {999, "0 kbps"}, {0, "0 kbps"}};
    for (const auto& b : bitRates)
        EXPECT_EQ(ZE_FormatDetailBitRate(b.bits), DetailsU(b.shown)) << b.bits;
    // The fields are packed one to a byte with the hours lowest: 01, 02, 0x3B = 59 and 0x0C = 12.
    EXPECT_EQ(ZE_FormatDetailDuration(0x0C3B0201u), u"01:02:59.12");
    // Not UTF-8: replacement characters, never a failure.
    EXPECT_EQ(ZE_DetailText(std::string("h\xff" "264")), u"h\uFFFD" u"264");
}

TEST_F(FileDetailInfoTest, MediaModeFillsItsRowsAndLeavesAnAbsentStreamsEmpty)
{
    const struct {
        const char* name;
        bool video, audio;
        const char* path;
        // In a static's text a single "&" marks the next letter as a shortcut, so the shown path
        // doubles it; the tooltip is expected to hold the path as it is.
        const char* shownPath;
    } cases[] = {
        {"both", true, true, "/media/clip.mp4", "/media/clip.mp4"},
        {"no audio", true, false, "/media/R&D/a&b.mp4", "/media/R&&D/a&&b.mp4"},
        {"audio only", false, true, "/media/tone.wav", "/media/tone.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SZE_MEDIA_INFO info;
        info.resource = c.path;
        info.duration = 0x0A050100u; // 00:01:05.10
        // A stream that is absent gets neither its record nor its codec name, and its value rows
        // must then be empty.
        if (c.video) {
            // The rate and bit rate are chosen to show truncation in the dialog too: 29.97 fps and
            // 1999 kbps.
            info.video = new SZE_MEDIA_VIDEO{29.97002997, 1280, 720, 0, 1999999};
            info.videoCodec = "h264";
        }
        if (c.audio) {
            info.audio = new SZE_MEDIA_AUDIO{2, 48000};
            info.audioCodec = "aac";
        }
        CZEFileDetailInfoDlg dialog(&info, &m_parent);
        Run(dialog, [&](CZEFileDetailInfoDlg& d) {
            EXPECT_EQ(d.GetWindowText(), DetailsRes(6809));
            EXPECT_EQ(Text(d, 10031), DetailsU(c.shownPath));
            EXPECT_EQ(Tip(d, 10031), DetailsU(c.path));
            EXPECT_EQ(Text(d, 10033), u"00:01:05.10");
            EXPECT_EQ(Text(d, 10036), c.video ? u"29.97 fps" : u"");
            EXPECT_EQ(Text(d, 10038), c.video ? u"1280 x 720" : u"");
            EXPECT_EQ(Text(d, 10040), c.video ? u"1999 kbps" : u"");
            EXPECT_EQ(Text(d, 10042), c.video ? u"h264" : u"");
            EXPECT_EQ(Text(d, 10045), c.audio ? u"2" : u"");
            EXPECT_EQ(Text(d, 10047), c.audio ? u"48000" : u"");
            EXPECT_EQ(Text(d, 10049), c.audio ? u"aac" : u"");
            // Every label and heading stays, with its text.
            const struct {
                // 10034 and 10043 are the headings of the two streams; they have no value beside
                // them and so are missing from the table of places below.
                int id, text;
            } labels[] = {{10030, 6812}, {10032, 6167}, {10034, 6007}, {10035, 6093}, {10037, 6157}, {10039, 6090},
                          {10041, 6092}, {10043, 6009}, {10044, 6094}, {10046, 6095}, {10048, 6092}};
            for (const auto& l : labels) {
                EXPECT_TRUE(Shown(d, l.id)) << l.id;
                EXPECT_EQ(Text(d, l.id), DetailsRes(l.text)) << l.id;
            }
            // The rows at their places: labels at 24, values at 104.
            const struct {
                // Rows are 26 apart, and 62 where a heading stands between them: 50 to 112 and 190
                // to 252.
                int label, value, y;
            } rows[] = {{10030, 10031, 24}, {10032, 10033, 50}, {10035, 10036, 112}, {10037, 10038, 138},
                        {10039, 10040, 164}, {10041, 10042, 190}, {10044, 10045, 252}, {10046, 10047, 278},
                        {10048, 10049, 304}};
            RECT client;
            d.GetClientRect(&client);
            for (const auto& r : rows) {
                RECT label, value;
                GetWindowRect(d.Row(r.label).GetSafeHwnd(), &label);
                GetWindowRect(d.Row(r.value).GetSafeHwnd(), &value);
                POINT origin{0, 0};
                // Window rectangles are in screen coordinates; taking off the client area's origin
                // gives places within the dialog.
                d.ClientToScreen(&origin);
                EXPECT_EQ(label.left - origin.x, ZE_ScaleInt(24)) << r.label;
                EXPECT_EQ(label.top - origin.y, ZE_ScaleInt(r.y)) << r.label;
                EXPECT_EQ(value.left - origin.x, ZE_ScaleInt(104)) << r.value;
                EXPECT_EQ(value.top - origin.y, ZE_ScaleInt(r.y)) << r.value;
                // The value reaches to 24 short of the right edge. Each distance is scaled by
                // itself, since scaling the sum 128 could round differently.
                EXPECT_EQ(value.Width(), client.right - ZE_ScaleInt(104) - ZE_ScaleInt(24)) << r.value;
            }
        });
    }
}

TEST_F(FileDetailInfoTest, PictureModeReadsTheFormatAndSizeFromTheFilesHeader)
{
    TempDir dir;
    // Unequal sides, so that a swapped width and height would be noticed.
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const struct {
        // An empty writeAs makes a text file under a picture's name. A WebP file is a real
        // picture, yet neither format nor size is expected for it.
        const char* file;
        const char* writeAs; // null: no picture written
        const char* format;  // shown, empty for none
    } cases[] = {
        {"a.png", "PNG", "PNG"},  {"b.jpg", "JPEG", "JPG"}, {"c.bmp", "BMP", "BMP"},
        {"d.gif", "GIF", "GIF"},  {"jpeg-named.png", "JPEG", "JPG"}, // the content decides
        {"e.webp", "WEBP", ""},   {"missing.png", nullptr, ""},      {"text.png", "", ""},
        {"R&D.png", "PNG", "PNG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = dir.File(c.file);
        if (c.writeAs && std::string(c.writeAs) == "GIF") {
            // Qt reads GIF but cannot write it: a 64 x 40 GIF by hand.
            const unsigned char gif[] = {'G', 'I', 'F', '8', '9', 'a', 64, 0, 40, 0, 0x80, 0, 0, 0xFF, 0, 0,
                                         0, 0, 0, 0x2C, 0, 0, 0, 0, 64, 0, 40, 0, 0, 2, 2, 0x4C, 0x01, 0, 0x3B};
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(gif), sizeof gif);
        } else if (c.writeAs && *c.writeAs) {
            // The format is given outright, so the file's suffix has no say; this is how JPEG data
            // gets into jpeg-named.png.
            QImageWriter writer(QString::fromStdString(path), c.writeAs);
            if (!writer.canWrite()) {
                // WebP alone may lack a writer; for the other formats that fails the test instead
                // of skipping the case.
                ASSERT_STREQ(c.writeAs, "WEBP") << "no writer for " << c.writeAs;
                continue; // no WebP plug-in: nothing to read either
            }
            ASSERT_TRUE(writer.write(picture));
        } else if (c.writeAs) {
            std::ofstream(path) << "not a picture";
        }
        const std::u16string wide = QString::fromStdString(path).toStdU16String();
        // Declared before the dialog, which is given a pointer to it, and so destroyed after it.
        CDetailsPictureItem item(wide);
        CZEFileDetailInfoDlg dialog(&item, &m_parent);
        Run(dialog, [&](CZEFileDetailInfoDlg& d) {
            ASSERT_TRUE(d.IsPictureMode());
            std::u16string shownPath;
            // Built from the whole path, not from the file name alone, because the temporary
            // folder's own name could hold an "&".
            for (char16_t ch : wide)
                shownPath += ch == u'&' ? std::u16string(u"&&") : std::u16string(1, ch);
            EXPECT_EQ(Text(d, 10031), shownPath);
            EXPECT_EQ(Tip(d, 10031), wide);
            EXPECT_EQ(Text(d, 10038), *c.format ? u"64 x 40" : u"");
            EXPECT_EQ(Text(d, 10042), DetailsU(c.format));
            // The same label reads 6092 in media mode; in picture mode it carries another text.
            EXPECT_EQ(Text(d, 10041), DetailsRes(6152));
            // Only path, size and format show, at 24, 50 and 76.
            for (int id = 10030; id < 10050; ++id) {
                const bool label = id == 10030 || id == 10037 || id == 10041;
                const bool value = id == 10031 || id == 10038 || id == 10042;
                if (label || value) {
                    EXPECT_TRUE(Shown(d, id)) << id;
                    RECT r;
                    GetWindowRect(d.Row(id).GetSafeHwnd(), &r);
                    POINT origin{0, 0};
                    d.ClientToScreen(&origin);
                    // The three shown pairs close up: 10037 and 10038 move from 138 to 50, 10041
                    // and 10042 from 190 to 76.
                    const int y = id <= 10031 ? 24 : id <= 10038 ? 50 : 76;
                    EXPECT_EQ(r.top - origin.y, ZE_ScaleInt(y)) << id;
                } else if (id == 10032 || id == 10034 || id == 10035 || id == 10039 || id == 10043 ||
                           id == 10044 || id == 10046 || id == 10048) {
                    EXPECT_FALSE(Shown(d, id)) << id;
                } else {
                    // The remaining value rows need only be empty; whether they are hidden is not
                    // checked.
                    EXPECT_EQ(Text(d, id), u"") << id;
                }
            }
        });
    }
}

} // namespace details_test
