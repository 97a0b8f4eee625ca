// The text page's detailed mode on a real title: the section headers and
// their pages (fill and background fill with their kind pages, outline,
// shadow). Every control moved changes the selection's style part as the
// title then holds it; equal values leave it alone; the headers switch parts
// and fold their pages; the placement header folds the placement rows.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "PropertiesSuite.h"
#include "ZEAdjustRecords.h"
#include "ZEEIFGPAtt.h"
#include "ZELogGCUnit.h"
#include "ZENotify.h"
#include "ZENotifyCodes.h"
#include "ZEPresetTables.h"
#include "ZETextAttrDlg.h"
#include "ZETextFillAttDlg.h"
#include "ZETextLineAttDlg.h"
#include "ZETextPropertyDlg.h"
#include "ZEMediaData.h"

using namespace proptest;

namespace {

enum { FILL, OUTLINE, BACKGROUND, SHADOW, PLACEMENT };

class LookPages : public PropertiesSuite {
protected:
    void TearDown() override
    {
        if (m_page) {
            m_page->DestroyWindow();
            m_page.reset();
        }
        PropertiesSuite::TearDown();
    }
    CZETextAttrDlg* Open()
    {
        m_page = std::make_unique<CZETextAttrDlg>(m_parent.get());
        if (!m_page->Create(463, m_parent.get()))
            return nullptr;
        m_page->MoveWindow(0, 0, 460, 900, ui::TRUE);
        m_page->ShowWindow(ui::SW_SHOW);
        m_page->SetMode(0);
        m_title = NewTitle(u"Qor");
        if (!m_title || !m_page->BindTextUnit(m_title))
            return nullptr;
        m_page->GetEdit().SetSel(0, -1);
        m_page->SyncSelection(false);
        return m_page.get();
    }
    CZEGPTextGCAttData Look()
    {
        m_title->GetAtt()->RefreshAll();
        CZEGPTextGCAttData look;
        m_title->GetAtt()->ApplyTo(look);
        return look;
    }
    // The part switched on through its section header's check box.
    void SwitchOn(int group)
    {
        CZEExtendCtrlWnd& header = m_page->GetSectionHeader(group);
        header.m_check.SetCheck(ui::kit::BST_CHECKED);
        const int value = 1;
        ZE_NotifyParent(&header, ZE_NOTIFY_VALUE_CHANGED, ZE_EXTEND_NOTIFY_KIND, 0, &value);
    }
    static void Report(ui::Wnd* control) { ZE_NotifyParent(control, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE, 0, nullptr); }
    static void Slide(CZECommonCtrlWnd* row, int value)
    {
        row->SetValue(value);
        row->NotifyValueChanged();
    }
    static void Colour(CZEColorCtrlWnd* row, gdi::COLORREF colour)
    {
        row->m_button.SetColor(colour);
        Report(row);
    }
    static void Click(ui::Wnd& page, int id)
    {
        page.SendMessage(ui::WM_COMMAND, (ui::WPARAM(ui::BN_CLICKED) << 16) | ui::WPARAM(id), 0);
        ui::testkit::DrainPosted();
    }
    CZETextFillAttDlg& FillPage(int group) { return *static_cast<CZETextFillAttDlg*>(m_page->GetSectionPage(group)); }
    size_t LayoutReports() const
    {
        size_t n = 0;
        for (const auto& m : m_parent->Of(ui::ZE_CTRL_NOTIFY))
            n += m.hasRecord && m.kind == ZE_NOTIFY_KIND_TEXT_LAYOUT;
        return n;
    }

    std::unique_ptr<CZETextAttrDlg> m_page;
    CZEEIFGPTextUnit* m_title = nullptr;
};

TEST_F(LookPages, TheFillKindsWriteTheirFieldsOnTheTitle)
{
    ASSERT_NE(Open(), nullptr);
    SwitchOn(FILL);
    ASSERT_TRUE(Look().m_fillBrush.m_nFlags & 1);
    CZETextFillAttDlg& fill = FillPage(FILL);

    // Solid: colour and opacity (50 % writes 128).
    Click(fill, CZETextFillAttDlg::ID_SOLID);
    auto& solid = fill.GetKindPage(1);
    Colour(solid.ColourRow(0), 0x3366CC);
    Slide(solid.SliderRow(1), 50);
    EXPECT_EQ(Look().m_fillBrush.m_nBrushType, ZE_GC_BRUSH_SOLID);
    EXPECT_EQ(Look().m_fillBrush.m_nSolidColor, 0x803366CCu);

    // Gradient: the kind, the two colours; a preset overwrites both colours
    // and keeps their opacities.
    Click(fill, CZETextFillAttDlg::ID_GRADIENT);
    EXPECT_EQ(Look().m_fillBrush.m_nBrushType, ZE_GC_BRUSH_GRADIENT);
    EXPECT_TRUE(ui::IsWindowVisible(fill.GetKindPage(2).GetSafeHwnd()));
    EXPECT_FALSE(ui::IsWindowVisible(fill.GetKindPage(1).GetSafeHwnd()));
    auto& gradient = static_cast<CZETextFillGradationDlg&>(fill.GetKindPage(2));
    gradient.GetKindSelector().m_nSelection = 4;
    Report(&gradient.GetKindSelector());
    Colour(gradient.ColourRow(0), 0x0000FF);
    Slide(gradient.SliderRow(3), 40);
    CZEGPTextGCAttData look = Look();
    EXPECT_EQ(look.m_fillBrush.m_nGradientMode, 4);
    EXPECT_EQ(look.m_fillBrush.m_nGradientColor1 & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(look.m_fillBrush.m_nGradientColor2 >> 24, 102u);
    uint32_t first = 0, second = 0;
    ZE_GetGradient2Preset(1203 + 3, first, second);
    gradient.GetPresetSelector().m_nSelection = 3;
    Report(&gradient.GetPresetSelector());
    look = Look();
    EXPECT_EQ(look.m_fillBrush.m_nGradientColor1, (look.m_fillBrush.m_nGradientColor1 & 0xFF000000u) | (first & 0xFFFFFF));
    EXPECT_EQ(look.m_fillBrush.m_nGradientColor2, 0x66000000u | (second & 0xFFFFFF));
    EXPECT_EQ(gradient.ColourRow(2)->m_button.GetColor(), second & 0xFFFFFF);

    // Pattern: the style and the two colours.
    Click(fill, CZETextFillAttDlg::ID_PATTERN);
    auto& pattern = static_cast<CZETextFillPatternDlg&>(fill.GetKindPage(4));
    pattern.GetSelector().m_nSelection = 7;
    Report(&pattern.GetSelector());
    Colour(pattern.ColourRow(1), 0x00FF00);
    look = Look();
    EXPECT_EQ(look.m_fillBrush.m_nBrushType, ZE_GC_BRUSH_PATTERN);
    EXPECT_EQ(look.m_fillBrush.m_nPatternStyle, 6);
    EXPECT_EQ(look.m_fillBrush.m_nPatternBackColor & 0xFFFFFF, 0x00FF00u);

    // Back to the gradient: its earlier values are still there.
    Click(fill, CZETextFillAttDlg::ID_GRADIENT);
    EXPECT_EQ(Look().m_fillBrush.m_nGradientMode, 4);
}

TEST_F(LookPages, ThePicturePageTakesBuiltInPicturesAndPictureFilesOnly)
{
    ASSERT_NE(Open(), nullptr);
    SwitchOn(FILL);
    CZETextFillAttDlg& fill = FillPage(FILL);
    auto& image = static_cast<CZETextFillImageDlg&>(fill.GetKindPage(3));
    // A brush that never had a picture shows the first built-in one.
    Click(fill, CZETextFillAttDlg::ID_IMAGE);
    EXPECT_EQ(Look().m_fillBrush.m_nBrushType, ZE_GC_BRUSH_IMAGE);
    EXPECT_EQ(Look().m_fillBrush.m_nImageResId, 0);
    EXPECT_EQ(image.GetSelector().m_nSelection, 1);

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qv-look-pages";
    std::filesystem::create_directories(folder);
    const std::string png = (folder / "tile.png").string(), text = (folder / "notes.png").string();
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(0xFF2050F0);
    ASSERT_TRUE(picture.save(QString::fromStdString(png), "PNG"));
    FILE* f = std::fopen(text.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("no picture", f);
    std::fclose(f);

    // A file that is no picture changes nothing; a picture file is taken.
    EXPECT_FALSE(image.TakePictureFile(CVXWString(QString::fromStdString(text).toStdU16String().c_str())));
    EXPECT_EQ(Look().m_fillBrush.m_nImageResId, 0);
    const CVXWString path(QString::fromStdString(png).toStdU16String().c_str());
    EXPECT_TRUE(image.TakePictureFile(path));
    EXPECT_EQ(Look().m_fillBrush.m_nImageResId, -1);
    EXPECT_EQ(std::u16string(Look().m_fillBrush.m_strImagePath.GetString()), std::u16string(path.GetString()));
    EXPECT_EQ(image.GetPathStatic().GetWindowText(), std::u16string(path.GetString()));
    // A built-in picture then clears the path; the option is bit 1 only.
    image.GetSelector().m_nSelection = 3;
    Report(&image.GetSelector());
    EXPECT_EQ(Look().m_fillBrush.m_nImageResId, 2);
    EXPECT_TRUE(Look().m_fillBrush.m_strImagePath.IsEmpty());
    image.GetOption().SetCheck(ui::kit::BST_CHECKED);
    Click(image, CZETextFillImageDlg::ID_OPTION);
    EXPECT_EQ(Look().m_fillBrush.m_nFlags & 3, 3);
    Slide(image.SliderRow(0), 50);
    EXPECT_EQ(Look().m_fillBrush.m_nImageAlpha, 128);
    std::filesystem::remove_all(folder);
}

TEST_F(LookPages, TheOutlineAndShadowPagesWriteTheirPartAndReportSizeChanges)
{
    ASSERT_NE(Open(), nullptr);
    SwitchOn(OUTLINE);
    SwitchOn(SHADOW);
    auto& outline = *static_cast<CZETextOutlineAttDlg*>(m_page->GetSectionPage(OUTLINE));
    auto& shadow = *static_cast<CZETextShadowAttDlg*>(m_page->GetSectionPage(SHADOW));
    ASSERT_TRUE(Look().m_outline.m_nFlags & 1);

    // Each row: what the part then holds, and whether the text's layout
    // was reported (width and size only).
    struct Case {
        CZETextLineAttDlg* page;
        int row, value;
        bool layout;
    };
    const Case cases[] = {
        {&outline, CZETextLineAttDlg::ROW_SIZE, 15, true}, {&outline, CZETextLineAttDlg::ROW_OPACITY, 50, false},
        {&shadow, CZETextLineAttDlg::ROW_SIZE, 20, true},  {&shadow, CZETextLineAttDlg::ROW_OPACITY, 100, false},
    };
    for (const Case& c : cases) {
        m_parent->Clear();
        Slide(c.page->SliderRow(c.row), c.value);
        const CZEGPTextGCAttData look = Look();
        const bool isOutline = c.page == &outline;
        if (c.row == CZETextLineAttDlg::ROW_SIZE)
            EXPECT_FLOAT_EQ(isOutline ? look.m_outline.m_fWidth : look.m_shadow.m_fValueA, c.value / 100.0f);
        else
            EXPECT_EQ((isOutline ? look.m_outline.m_nColor : look.m_shadow.m_nColor) >> 24,
                      uint32_t(ZE_LookAlphaOfPercent(c.value)));
        EXPECT_EQ(LayoutReports(), c.layout ? 1u : 0u) << isOutline << c.row;
    }
    // The colour keeps the alpha.
    Colour(outline.ColourRow(CZETextLineAttDlg::ROW_COLOUR), 0x102030);
    EXPECT_EQ(Look().m_outline.m_nColor, 0x80102030u);

    // The outline option is bit 2 alone.
    outline.GetOption().SetCheck(ui::kit::BST_CHECKED);
    Click(outline, CZETextOutlineAttDlg::ID_OPTION);
    EXPECT_EQ(Look().m_outline.m_nFlags & 5, 5);

    // The shadow's placement: one button selected, the kind written.
    Click(shadow, CZETextShadowAttDlg::ID_FIRST_PLACE + 2);
    EXPECT_EQ(Look().m_shadow.m_nValueB, 3);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(shadow.GetPlaceButton(i).IsSelected(), i == 2) << i;
}

TEST_F(LookPages, TheBackgroundFillIsTheTextObjectsAndTheHeadersFoldTheirPages)
{
    ASSERT_NE(Open(), nullptr);
    SwitchOn(BACKGROUND);
    CZETextFillAttDlg& background = FillPage(BACKGROUND);
    Click(background, CZETextFillAttDlg::ID_SOLID);
    Colour(background.GetKindPage(1).ColourRow(0), 0x202020);
    EXPECT_EQ(Look().m_secondBrush.m_nBrushType, ZE_GC_BRUSH_SOLID);
    EXPECT_EQ(Look().m_secondBrush.m_nSolidColor & 0xFFFFFF, 0x202020u);
    // The background's gradient end starts transparent, the fill's opaque.
    EXPECT_EQ(background.GetKindPage(2).SliderRow(3)->m_nDefault, 0);
    EXPECT_EQ(FillPage(FILL).GetKindPage(2).SliderRow(3)->m_nDefault, 100);
    // Off through its header: the chip and the page are disabled.
    CZEExtendCtrlWnd& header = m_page->GetSectionHeader(BACKGROUND);
    header.m_check.SetCheck(ui::kit::BST_UNCHECKED);
    const int checkClicked = 1;
    ZE_NotifyParent(&header, ZE_NOTIFY_VALUE_CHANGED, ZE_EXTEND_NOTIFY_KIND, 0, &checkClicked);
    EXPECT_FALSE(Look().m_secondBrush.m_nFlags & 1);
    EXPECT_FALSE(ui::IsWindowEnabled(background.GetRadio(1).GetSafeHwnd()));
    EXPECT_FALSE(ui::IsWindowEnabled(background.GetKindPage(1).GetSafeHwnd()));

    // A section folds and unfolds; the placement header folds the rows and
    // the page ends at its bottom; simple mode shows them whatever the flag.
    const int tall = m_page->GetPageHeight();
    const int toggled = 0;
    ZE_NotifyParent(&m_page->GetSectionHeader(FILL), ZE_NOTIFY_VALUE_CHANGED, ZE_EXTEND_NOTIFY_KIND, 0, &toggled);
    EXPECT_FALSE(m_page->IsExpanded(FILL));
    EXPECT_FALSE(ui::IsWindowVisible(FillPage(FILL).GetSafeHwnd()));
    EXPECT_LT(m_page->GetPageHeight(), tall);
    ZE_NotifyParent(&m_page->GetSectionHeader(PLACEMENT), ZE_NOTIFY_VALUE_CHANGED, ZE_EXTEND_NOTIFY_KIND, 0, &toggled);
    ui::RECT header4;
    m_page->GetSectionHeader(PLACEMENT).GetWindowRect(&header4);
    ui::POINT bottom{0, header4.bottom};
    m_page->ScreenToClient(&bottom);
    EXPECT_EQ(m_page->GetPageHeight(), bottom.y);
    EXPECT_FALSE(ui::IsWindowVisible(m_page->GetXBox().GetSafeHwnd()));
    m_page->SetMode(1);
    m_page->RefreshFromStyle(false);
    EXPECT_TRUE(ui::IsWindowVisible(m_page->GetXBox().GetSafeHwnd()));
    EXPECT_FALSE(ui::IsWindowVisible(m_page->GetSectionHeader(FILL).GetSafeHwnd()));
    EXPECT_FALSE(m_page->IsExpanded(FILL));
    m_page->SetMode(0);
    EXPECT_FALSE(ui::IsWindowVisible(m_page->GetXBox().GetSafeHwnd()));
}

TEST(LookRows, HundredthsAreCutAsTheFrameworkCutsThem)
{
    // 0.39 × 100 in float is 38.99…: it shows 39, as 0.48 shows 48.
    EXPECT_EQ(ZE_AdjustTruncScaled(0.39f, 100.0f), 39);
    EXPECT_EQ(ZE_AdjustTruncScaled(0.48f, 100.0f), 48);
    EXPECT_EQ(ZE_AdjustTruncScaled(0.35f, 100.0f), 35);
    EXPECT_EQ(ZE_LookAlphaOfPercent(50), 128);
    EXPECT_EQ(ZE_LookPercentOfAlpha(128), 50);
}

} // namespace

namespace {

// A page of the detailed mode first shown with its part off (a new title's
// outline and shadow): the labels and number boxes of its sliders are drawn,
// dimmed, on the page's colour (they were never painted: black on the
// screen, empty in the picture).
TEST_F(LookPages, ThePagesOfPartsOffDrawTheirSliderLabelsWhenFirstShown)
{
    // The pane, opened in the simple mode on a new title, then switched.
    auto pane = std::make_unique<CZETextPropertyDlg>();
    ASSERT_TRUE(pane->CreatePane(m_parent.get()));
    pane->MoveWindow(0, 0, 508, 1400, ui::TRUE);
    pane->ShowWindow(ui::SW_SHOW);
    CZEMediaData* media = m_mgr->CreateNormalUnitData(12, 0, nullptr, 1, u"Title", 0, 40, -1);
    ASSERT_NE(media, nullptr);
    auto* title = dynamic_cast<CZEEIFGPTextUnit*>(ZE_NewClipUnitOf(Engine(), media->GetProducer(nullptr)));
    ASSERT_TRUE(title && pane->BindUnit(title, media));
    ui::testkit::DrainPosted();
    pane->ToggleAdvanced();
    ui::testkit::DrainPosted();
    CZETextAttrDlg* page = pane->GetPage();
    ASSERT_NE(page, nullptr);
    for (const int group : {OUTLINE, SHADOW}) {
        SCOPED_TRACE(group == OUTLINE ? "outline" : "shadow");
        CZETextBaseAttDlg* section = page->GetSectionPage(group);
        ASSERT_TRUE(ui::IsWindowVisible(section->GetSafeHwnd()));
        ASSERT_FALSE(ui::IsWindowEnabled(section->GetSafeHwnd())) << "the part is off";
        const QImage picture = ui::testkit::Render(section->GetSafeHwnd()).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(picture.isNull());
        int sliders = 0;
        for (int r = 0; r < section->RowCount(); ++r) {
            CZECommonCtrlWnd* row = section->SliderRow(r);
            if (!row)
                continue;
            ++sliders;
            for (ui::Wnd* part : {static_cast<ui::Wnd*>(&row->m_label), static_cast<ui::Wnd*>(row->GetNumCtrl())}) {
                ui::RECT box;
                part->GetWindowRect(&box);
                ui::POINT corner{box.left, box.top};
                section->ScreenToClient(&corner);
                ASSERT_GT(box.Width(), 0);
                ASSERT_GT(box.Height(), 0);
                // Every pixel painted (the box's own face is dark, not black),
                // some in the text's grey.
                int unpainted = 0, text = 0;
                for (int y = corner.y; y < corner.y + box.Height(); ++y)
                    for (int x = corner.x; x < corner.x + box.Width(); ++x) {
                        const QRgb p = picture.pixel(x, y);
                        unpainted += qAlpha(p) < 255 || (qRed(p) < 0x0C && qGreen(p) < 0x0C && qBlue(p) < 0x0C);
                        text += qRed(p) > 0x2A;
                    }
                EXPECT_EQ(unpainted, 0) << "a slider's label or box is not painted";
                EXPECT_GT(text, 0) << "a slider's label or box shows no text";
            }
        }
        EXPECT_EQ(sliders, 2);
    }
    pane->DestroyWindow();
}

} // namespace
