// The track headers: labels and renaming, the five buttons (expand, hide
// video and mute in the engine, lock, effect row), colours and menu 102.
#include <algorithm>

#include "TimelineSuite.h"
#include "VXIFObject.h"
#include "VXTrack.h"
#include "ZEAppSettingStore.h"
#include "ZEClipTrack.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackHeader.h"
#include "ui/Input.h"

namespace {

using timelinetest::RowRect;

class TrackHeader : public timelinetest::TimelineSuite {
protected:
    CZETrackHeader* Header(int kind, int index) const { return m_dock->GetHeaderColumn()->GetHeader(kind, index); }
    // The engine track's "hide" bits (1 picture, 2 sound).
    int HideBits(int kind, int index)
    {
        CZEClipTrack* track = m_mgr->GetClipTrack(kind, index);
        if (!track || !track->m_pTrack)
            return -1;
        auto* engineTrack = static_cast<CVXTrack*>(track->m_pTrack->GetObject(EVX_IFOBJ_TRACK));
        return engineTrack ? engineTrack->GetInt("hide") : -1;
    }
    // Renames through the edit as a person does: the edit shows, takes the
    // text, and loses the focus.
    void Rename(CZETrackHeader* header, const std::u16string& text)
    {
        header->BeginNameEdit(true);
        ASSERT_TRUE(header->m_nameEdit.IsWindowVisible());
        header->m_nameEdit.SetWindowText(text.c_str());
        header->CommitNameEdit();
    }
};

TEST_F(TrackHeader, APlainWordRenamesAndALabelLikeNameIsRefused)
{
    CZETrackHeader* v2 = Header(0, 1);
    ASSERT_NE(v2, nullptr);
    EXPECT_EQ(v2->GetDisplayedName(), u"V2");
    Rename(v2, u"  Titles  ");
    EXPECT_EQ(v2->GetDisplayedName(), u"Titles");
    EXPECT_EQ(v2->GetCustomName(), u"Titles");
    EXPECT_FALSE(v2->m_nameEdit.IsWindowVisible());
    EXPECT_TRUE(v2->m_label.IsWindowVisible());
    // A name of the automatic form shows message 6957 and the automatic label.
    int shown = 0;
    ui::testkit::OnNextModal([&](ui::HWND) { ++shown; });
    Rename(v2, u"Clip V7");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(v2->GetDisplayedName(), u"V2");
    EXPECT_TRUE(v2->GetCustomName().empty());
    // Reopening the edit on the automatic label and leaving it shows nothing.
    ui::testkit::OnNextModal([&](ui::HWND) { ++shown; });
    Rename(v2, u"V2");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(v2->GetDisplayedName(), u"V2");
    // A blank name puts the old one back; any Unicode shows; 30 at most.
    Rename(v2, u"Ünïcødé タイトル");
    EXPECT_EQ(v2->GetDisplayedName(), u"Ünïcødé タイトル");
    Rename(v2, u"   ");
    EXPECT_EQ(v2->GetDisplayedName(), u"Ünïcødé タイトル");
    Rename(v2, std::u16string(40, u'x'));
    EXPECT_EQ(v2->GetDisplayedName().size(), 30u);
}

TEST_F(TrackHeader, AnInsertedTrackRenumbersAutomaticLabelsOnly)
{
    Rename(Header(0, 1), u"Titles");
    Rows()->ActivateRow(Rows()->GetTrackRow(0, 0), true);
    m_dock->InsertTrackNextToActive(false);
    EXPECT_EQ(Header(0, 1)->GetDisplayedName(), u"V2");
    EXPECT_EQ(Header(0, 2)->GetDisplayedName(), u"Titles");
}

TEST_F(TrackHeader, AnAudioHeaderHasNoHideOrEffectButton)
{
    CZETrackHeader* audio = Header(1, 0);
    EXPECT_EQ(audio->GetState() & 0x01, 0x01) << "an audio track counts as video hidden";
    EXPECT_FALSE(audio->m_btnHide.IsWindowVisible());
    EXPECT_FALSE(audio->m_btnEffect.IsWindowVisible());
    EXPECT_TRUE(audio->m_btnMute.IsWindowVisible());
    EXPECT_FALSE(Header(0, 0)->m_btnEffect.IsWindowVisible()) << "a main track has no effect-row button";
    EXPECT_TRUE(Header(0, 1)->m_btnEffect.IsWindowVisible());
    // An audio track is never dimmed for its hidden video.
    EXPECT_NE(audio->GetBackground(), 0x1C1C1Cu);
}

TEST_F(TrackHeader, HideAndMuteReachTheEngineTrack)
{
    CZETrackHeader* v2 = Header(0, 1);
    CZETrackListCtrl* row = Rows()->GetTrackRow(0, 1);
    v2->m_btnHide.SendMessage(ui::kit::BM_CLICK, 0, 0);
    ui::testkit::DrainPosted();
    EXPECT_TRUE(v2->GetState() & ZE_HDR_VIDEO_HIDDEN);
    EXPECT_TRUE(row->GetFlags() & ZE_ROW_VIDEO_HIDDEN);
    EXPECT_EQ(Rows()->GetActiveRow(), row) << "the button activates its track";
    EXPECT_EQ(v2->GetBackground(), 0x1C1C1Cu) << "dimmed";
    const QImage dimmed = Picture(v2);
    EXPECT_EQ(dimmed.pixel(dimmed.width() / 2, dimmed.height() - 3) & 0xFFFFFF, 0x1C1C1Cu);
    EXPECT_EQ(HideBits(0, 1) & 1, 1) << "the picture is hidden";
    v2->m_btnHide.SendMessage(ui::kit::BM_CLICK, 0, 0);
    EXPECT_EQ(HideBits(0, 1) & 1, 0);
    CZETrackHeader* a1 = Header(1, 0);
    a1->m_btnMute.SendMessage(ui::kit::BM_CLICK, 0, 0);
    ui::testkit::DrainPosted();
    EXPECT_TRUE(a1->GetState() & ZE_HDR_MUTED);
    EXPECT_TRUE(Rows()->GetTrackRow(1, 0)->GetFlags() & ZE_ROW_MUTED);
    EXPECT_EQ(HideBits(1, 0) & 2, 2) << "the sound is hidden";
    a1->m_btnMute.SendMessage(ui::kit::BM_CLICK, 0, 0);
    EXPECT_EQ(HideBits(1, 0) & 2, 0);
}

TEST_F(TrackHeader, ExpandLockAndTheEffectRowButtonChangeTheRows)
{
    CZETrackHeader* v2 = Header(0, 1);
    CZETrackListCtrl* row = Rows()->GetTrackRow(0, 1);
    ASSERT_TRUE(row->GetFlags() & ZE_ROW_EXPANDED);
    v2->m_btnExpand.SendMessage(ui::kit::BM_CLICK, 0, 0);
    EXPECT_FALSE(row->GetFlags() & ZE_ROW_EXPANDED);
    EXPECT_EQ(RowRect(row).Height(), ZE_ScaleInt(45));
    ui::RECT headerRect;
    v2->GetWindowRect(&headerRect);
    EXPECT_EQ(headerRect.Height(), ZE_ScaleInt(45)) << "the column follows";
    // The effect row opens under the clip row.
    v2->m_btnEffect.SendMessage(ui::kit::BM_CLICK, 0, 0);
    EXPECT_TRUE(row->GetFlags() & ZE_ROW_EFFECT_OPEN);
    EXPECT_TRUE(Rows()->GetEffectRow(0, 1)->IsOpen());
    EXPECT_EQ(RowRect(Rows()->GetEffectRow(0, 1)).top, RowRect(row).bottom + 1);
    EXPECT_EQ(RowRect(Rows()->GetEffectRow(0, 1)).Height(), ZE_ScaleInt(26));
    // Lock through the button: the row locks, the header dims.
    v2->m_btnLock.SendMessage(ui::kit::BM_CLICK, 0, 0);
    EXPECT_TRUE(row->GetFlags() & ZE_ROW_LOCKED);
    EXPECT_TRUE(TrackWord() & ZE_TRACKSTATE_LOCKED);
    EXPECT_EQ(v2->GetBackground(), 0x1C1C1Cu);
    EXPECT_EQ(v2->UpdateMenuState() & 0xF, ZE_HDRMENU_INSERT_ABOVE | ZE_HDRMENU_INSERT_BELOW)
        << "a locked track: both inserts, no delete or rename";
}

// The effect header: the strip at 26, the transition glyph at 37 and the
// caption from 66, on the face of its state (active over dimmed); a locked
// effect row shows neither strip nor glyph.
TEST_F(TrackHeader, TheEffectHeaderShowsItsStripGlyphAndCaptionByState)
{
    CZETrackHeader* v2 = Header(0, 1);
    CZETrackEffectHeader* fx = v2->GetEffectHeader();
    ASSERT_NE(fx, nullptr);
    if (!(v2->GetState() & ZE_HDR_EFFECT_OPEN))
        v2->m_btnEffect.SendMessage(ui::kit::BM_CLICK, 0, 0);
    ASSERT_TRUE(ui::IsWindowVisible(fx->GetSafeHwnd()));
    const int s = ZE_ScaleInt(1);
    // Columns of the picture holding anything but the face.
    const auto inkIn = [](const QImage& picture, int x0, int x1, QRgb face) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = std::max(0, x0); x < std::min(x1, picture.width()); ++x)
                count += (picture.pixel(x, y) & 0xFFFFFF) != face;
        return count;
    };
    struct Case {
        const char* name;
        uint8_t flags;
        bool locked;
        gdi::COLORREF face; // blue, green, red
    };
    const Case cases[] = {{"plain", 0, false, 0x2D2D2D},
                          {"active", ZE_EFHDR_ACTIVE, false, 0x3B3C49},
                          {"dimmed", ZE_EFHDR_DIM, false, 0x1C1C1C},
                          {"active and dimmed", ZE_EFHDR_ACTIVE | ZE_EFHDR_DIM, false, 0x3B3C49},
                          {"locked row", ZE_EFHDR_DIM, true, 0x1C1C1C},
                          {"locked active row", ZE_EFHDR_ACTIVE, true, 0x3B3C49}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.locked != Rows()->GetEffectRow(0, 1)->IsLocked())
            v2->m_btnLock.SendMessage(ui::kit::BM_CLICK, 0, 0);
        ASSERT_EQ(Rows()->GetEffectRow(0, 1)->IsLocked(), c.locked);
        fx->SetLook(c.flags, c.face, 0xAAAAAA);
        const QImage picture = Picture(fx);
        const QRgb face = qRgb(int(c.face & 0xFF), int((c.face >> 8) & 0xFF), int((c.face >> 16) & 0xFF)) & 0xFFFFFF;
        EXPECT_EQ(picture.pixel(2, 2) & 0xFFFFFF, face);
        EXPECT_EQ(inkIn(picture, 0, 26 * s, face), 0) << "left of the strip";
        EXPECT_EQ(inkIn(picture, 26 * s, 34 * s, face) > 0, !c.locked) << "the strip";
        EXPECT_EQ(inkIn(picture, 37 * s, 57 * s, face) > 0, !c.locked) << "the glyph";
        EXPECT_EQ(inkIn(picture, 57 * s + 1, 66 * s, face), 0) << "between the glyph and the caption";
        EXPECT_GT(inkIn(picture, 66 * s, picture.width(), face), 20) << "the caption";
    }
}

// A new video track's effect row opens as the stored option (5, 7), an int,
// says: open unless the user turned it off (its reset value is 1).
TEST_F(TrackHeader, NewTracksOpenTheirEffectRowsAsTheOptionSays)
{
    CZEAppSettingStore store{nullptr};
    struct Installed {
        explicit Installed(CZESettingStore* s) { ZE_SetSettingStore(s); }
        ~Installed() { ZE_SetSettingStore(nullptr); }
    } installed(&store);
    for (const int32_t open : {1, 0}) {
        store.SetValue(5, 7, open);
        const int index = m_dock->AddTrack(0, false, true);
        ASSERT_GE(index, 0);
        CZETrackListCtrl* row = Rows()->GetTrackRow(0, index);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ((row->GetFlags() & ZE_ROW_EFFECT_OPEN) != 0, open != 0) << "option " << open;
        EXPECT_EQ(Rows()->GetEffectRow(0, index)->IsOpen(), open != 0) << "option " << open;
    }
}

TEST_F(TrackHeader, TheActiveHeaderTakesItsColours)
{
    Rows()->ActivateRow(Rows()->GetTrackRow(0, 1), true);
    EXPECT_EQ(Header(0, 1)->GetBackground(), 0x3B3C49u);
    EXPECT_EQ(Header(0, 0)->GetBackground(), 0x2D2D2Du);
    Rows()->ActivateRow(Rows()->GetTrackRow(1, 0), true);
    EXPECT_EQ(Header(1, 0)->GetBackground(), 0x473541u);
    EXPECT_EQ(Header(0, 1)->GetBackground(), 0x2D2D2Du);
    // A press on a header activates its track.
    Header(0, 1)->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::MAKELPARAM(60, 30));
    EXPECT_EQ(Rows()->GetActiveRow(), Rows()->GetTrackRow(0, 1));
    // The header paints its face and its track's colour strip.
    const QImage picture = Picture(Header(0, 1));
    const int strip = ZE_ScaleInt(10) + ZE_ScaleInt(16);
    EXPECT_EQ(picture.pixel(strip + 1, picture.height() - 3) & 0xFFFFFF, 0xFD948Du);
    EXPECT_EQ(picture.pixel(strip + 8, picture.height() - 3) & 0xFFFFFF, 0x493C3Bu);
}

TEST_F(TrackHeader, DoubleClickOnTheLabelStartsRenamingExceptOnAMainTrack)
{
    const int x = ZE_ScaleInt(10 + 3 + 5 + 16) + 4, y = ZE_ScaleInt(5) + 4;
    Header(0, 1)->SendMessage(ui::WM_LBUTTONDBLCLK, ui::MK_LBUTTON, ui::MAKELPARAM(x, y));
    EXPECT_TRUE(Header(0, 1)->m_nameEdit.IsWindowVisible());
    Header(0, 0)->SendMessage(ui::WM_LBUTTONDBLCLK, ui::MK_LBUTTON, ui::MAKELPARAM(x, y));
    EXPECT_FALSE(Header(0, 0)->m_nameEdit.IsWindowVisible());
}

} // namespace
