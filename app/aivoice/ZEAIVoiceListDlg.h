// CZEAIVoiceListDlg: the voice list page (template 522) under the filter
// bar: one voice item data per catalogue voice in list order, the
// favourites (newest first, kept in "voice_favority.dat" between runs), the
// card list, and the sample player. Refresh rebuilds the cards from all
// voices or the favourites through the bar's filters. Owned by the contents
// page; UI thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QFMCIPlay.h"
#include "VXWString.h"
#include "ZEAIVoiceListCtrl.h"
#include "ZEDialog.h"

class CZEAIVoiceBarDlg;
class CZEKAVoice;

inline constexpr ui::UINT ZE_AIVOICE_LIST_TEMPLATE = 522;

class CZEAIVoiceListDlg : public CZEDialog {
public:
    CZEAIVoiceListDlg(CZEAIVoiceBarDlg* bar, ui::Wnd* parent);
    ~CZEAIVoiceListDlg() override;

    ui::BOOL OnInitDialog() override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnMciNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;

    // mode 0 all voices, 1 the favourites; force 0 skips an unchanged mode.
    void Refresh(int mode, int force);
    void ToggleFavourite(CZEAIVoiceItemData* data);
    void LoadFavourites();
    void SaveFavourites();
    // Whether voice passes the bar's filters (search over the Korean name).
    bool PassesFilters(const CZEKAVoice* voice, const std::u16string& search) const;
    static bool MatchesAge(const CZEKAVoice* voice, int filter);
    // "<app data>/Qor/QorVantel/voice_favority.dat", the folders made.
    static CVXWString FavouritesPath();

    CZEAIVoiceListCtrl* GetListCtrl() const { return m_pList.get(); }
    const std::vector<CZEAIVoiceItemData*>& GetFavourites() const { return m_favourites; }
    const std::vector<std::unique_ptr<CZEAIVoiceItemData>>& GetAllVoices() const { return m_all; }
    int GetMode() const { return m_nMode; }
    bool IsPlaying() const { return m_bPlaying; }
    CQFMCIPlay* GetPlayer() const { return m_pPlayer.get(); }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void AddVoiceItem(CZEAIVoiceItemData* data);
    void PlaySample();

    std::unique_ptr<CZEAIVoiceListCtrl> m_pList;
    std::vector<std::unique_ptr<CZEAIVoiceItemData>> m_all; // by list position
    std::vector<CZEAIVoiceItemData*> m_favourites;
    CZEAIVoiceBarDlg* m_pBar;
    std::unique_ptr<CQFMCIPlay> m_pPlayer;
    uint8_t* m_pSample = nullptr;
    bool m_bPlaying = false;
    int m_nMode = 0;
    bool m_bFavouritesKept = false;
};
