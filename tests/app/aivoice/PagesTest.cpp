// The AI voice pages offscreen on the catalogue and the voice service as
// built: the card grid (columns, rows, content height), the bar's filters
// and search, the favourites and their file, the create page's Listen and
// Save and the voice file dialog's names.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "Mp3Check.h"
#include "UsageCallLog.h"
#include "ZEAIVoiceContext.h"
#include "ZEAIVoiceMainDlg.h"
#include "ZEAIVoiceMakeDlg.h"
#include "ZEProjDoc.h"
#include "ZETTSClient.h"
#include "ui/testkit/MessageBoxAnswers.h"

namespace {

// One context (and so one voice service) for the program.
CZEAIVoiceContext* g_context = nullptr;

// The pages run as children of the spy window on a scaled layout. The context is shared by the
// whole suite, while the language and the pages are set up anew for each test.
class AIVoicePages : public HomeFixture {
protected:
    static void SetUpTestSuite()
    {
        HomeFixture::SetUpTestSuite();
        SZE_TTS_SETTINGS settings;
        settings.account = "tester@qorvantel.app";
        settings.serviceCode = "947API582";
        settings.serviceProgram = QV_VOICE_SERVICE;
        g_context = new CZEAIVoiceContext(settings);
        // The list is filled before the context is registered, so a page created later finds all
        // voices in place.
        g_context->FillVoiceList();
        ZE_SetAIVoiceContext(g_context);
    }
    static void TearDownTestSuite()
    {
        // Unregistered before the delete, so the global registration doesn't point at a freed
        // context.
        ZE_SetAIVoiceContext(nullptr);
        delete g_context;
        g_context = nullptr;
    }
    void SetUp() override
    {
        HomeFixture::SetUp();
        // Set before each test, since the texts compared later are looked up in the current
        // interface language.
        m_store.SetValue(4, 0, uint8_t(2)); // English
    }
    // The contents page as a child of the spy, sized as in the window.
    std::unique_ptr<CZEAIVoiceContentsDlg> MakeContents(int width = 890, int height = 550)
    {
        auto page = std::make_unique<CZEAIVoiceContentsDlg>(&m_spy);
        EXPECT_TRUE(page->Create(ZE_AIVOICE_CONTENTS_TEMPLATE, &m_spy));
        page->MoveWindow(0, 0, S(width), S(height)); // the window's size at 100 %, scaled
        page->ShowWindow(ui::SW_SHOW);
        // Posted messages are worked off before the page is returned, so a test sees the settled
        // state and not a layout still under way.
        ui::testkit::DrainPosted();
        return page;
    }
    // Selects an entry and then sends the bar the combo's change notice by hand, with the control
    // id in the low word and the notice code in the high word. The bar thus runs the same handler
    // as for a user's choice, and the drain lets the list refill before the caller counts cards.
    static void Choose(CZEComboBox& combo, int index, CZEAIVoiceBarDlg& bar)
    {
        combo.SetCurSel(index);
        bar.SendMessage(ui::WM_COMMAND, ui::WPARAM(ui::MAKELPARAM(combo.GetDlgCtrlID(), ui::kit::CBN_SELCHANGE)),
                        ui::LPARAM(combo.GetSafeHwnd()));
        ui::testkit::DrainPosted();
    }
    // Reads the ordinals in card order, so a test can compare the sequence and not just the set.
    static std::vector<int> Ordinals(CZEAIVoiceListCtrl& list)
    {
        std::vector<int> out;
        for (int i = 0; i < list.GetItemCount(); ++i)
            out.push_back(int(list.GetItem(i)->m_pData->m_nValue));
        return out;
    }
};

} // namespace

TEST_F(AIVoicePages, CardsFillTwoColumnsAndTheContentHeightFollowsTheScale)
{
    auto page = MakeContents();
    CZEAIVoiceListCtrl& list = *page->GetListPage()->GetListCtrl();
    ASSERT_EQ(list.GetItemCount(), 110);
    EXPECT_EQ(list.m_nColumns, 2);
    EXPECT_EQ(int(list.GetItem(0)->m_pData->m_nValue), 16) << "ordinal 16 first";
    EXPECT_EQ(int(list.GetItem(109)->m_pData->m_nValue), 24) << "ordinal 24 last";
    // 55 rows: 2 × top margin + 55 cards + 54 gaps, each term scaled.
    const int expected = 2 * S(10) + 55 * S(80) + 54 * S(4);
    // At 100 % this is 20 + 4400 + 216 = 4636, and at 150 % it is 30 + 6600 + 324 = 6954. Each
    // measure is scaled before it is multiplied, because scaling the total could round
    // differently.
    EXPECT_EQ(list.m_nContentHeight, expected);
    if (S(10) == 10)
        EXPECT_EQ(list.m_nContentHeight, 4636);
    if (S(10) == 15)
        EXPECT_EQ(list.m_nContentHeight, 6954);
    // Three columns need an item area wider than three cards and two gaps.
    const int three = 3 * S(416) + 2 * S(6);
    // The bound is strict: at 100 % the limit is 3 × 416 + 2 × 6 = 1260, so a width of 1260 still
    // gives two columns and 1261 gives three.
    for (const auto& [width, columns] : {std::pair{three, 2}, std::pair{three + 1, 3}}) {
        // The area is set directly and the columns recomputed, which tests the bound to the pixel
        // without resizing the window.
        list.m_itemArea = ui::RECT {0, 0, width, 400};
        list.ComputeColumns();
        EXPECT_EQ(list.m_nColumns, columns) << width;
    }
}

TEST_F(AIVoicePages, FiltersNarrowTheCardsAndEscRestoresTheSearch)
{
    auto page = MakeContents();
    CZEAIVoiceBarDlg& bar = *page->GetBar();
    CZEAIVoiceListCtrl& list = *page->GetListPage()->GetListCtrl();
    // The first three numbers are combo entries, where 0 means no filter. That entry shifts the
    // tags by one, so entry 27 is tag 26. An "only" of -1 leaves the remaining card unchecked. The
    // last row clears the filters again, and the search steps below rely on that full list.
    const struct {
        int sex, age, tag;
        int count;
        int only;
    } cases[] = {
        {2, 3, 0, 24, -1}, // female and 20s
        {2, 3, 27, 6, -1}, // ... with Calm (tag 26)
        {0, 1, 0, 9, -1},  // children
        {1, 7, 0, 1, 29},  // male and 60s
        {0, 0, 0, 110, -1},
    };
    for (const auto& c : cases) {
        // The three choices are applied one after another, so the list passes through mixed
        // states; it is compared after the third.
        Choose(bar.m_cmbSex, c.sex, bar);
        Choose(bar.m_cmbAge, c.age, bar);
        Choose(bar.m_cmbTag, c.tag, bar);
        EXPECT_EQ(list.GetItemCount(), c.count) << c.sex << " " << c.age << " " << c.tag;
        // EXPECT_EQ doesn't stop the test, so the count is checked again before card 0 is read.
        if (c.only >= 0 && list.GetItemCount() == 1)
            EXPECT_EQ(int(list.GetItem(0)->m_pData->m_nValue), c.only);
    }

    // A typed search, then Esc: the old search comes back, nothing is sent.
    bar.m_edtSearch.SetFocus();
    bar.m_edtSearch.SetWindowText(u"zzz");
    ui::testkit::DrainPosted();
    EXPECT_EQ(bar.GetSearchText(), u"zzz");
    ui::MSG esc {};
    esc.hwnd = bar.m_edtSearch.GetSafeHwnd();
    esc.message = ui::WM_KEYDOWN;
    esc.wParam = ui::VK_ESCAPE;
    // The key goes straight into the pre-translation step. A true result means that the bar has
    // used up the Esc, so it isn't passed on to normal handling.
    EXPECT_TRUE(bar.PreTranslateMessage(&esc));
    ui::testkit::DrainPosted();
    EXPECT_EQ(bar.GetSearchText(), u"");
    EXPECT_EQ(list.GetItemCount(), 110) << "the list was not refilled";
    // No 31st character.
    EXPECT_EQ(bar.m_edtSearch.GetLimitText(), 30u);

    // The search reads the Korean catalogue names, also in the English page.
    const std::u16string korean = ZE_GetAIVoiceInfo(0)->name; // shown as its English name here
    // The expected count is worked out from the catalogue, because another voice's name may
    // contain this one as a part. Each comparison adds 0 or 1.
    int expected = 0;
    for (int i = 0; i < ZE_AIVOICE_COUNT; ++i)
        expected += std::u16string(ZE_GetAIVoiceInfo(i)->name).find(korean) != std::u16string::npos;
    bar.m_edtSearch.SetFocus();
    bar.m_edtSearch.SetWindowText(korean.c_str());
    // Moving the focus out of the edit is what sends the search; setting the text alone leaves the
    // list as it is.
    page->SetFocus();
    ui::testkit::DrainPosted();
    EXPECT_EQ(list.GetItemCount(), expected);
    bar.m_edtSearch.SetFocus();
    bar.m_edtSearch.SetWindowText(ZE_GetAIVoiceInfo(0)->english);
    page->SetFocus();
    ui::testkit::DrainPosted();
    EXPECT_EQ(list.GetItemCount(), 0) << "the English name is not searched";
}

TEST_F(AIVoicePages, ChoosingAVoiceShowsTheCreatePageAndCountsOneVoiceCreate)
{
    // Declared before the window, so the log outlives it and catches the calls made while it is
    // open.
    UsageCallLog usage;
    CZEAIVoiceMainDlg window(nullptr, nullptr);
    ASSERT_TRUE(window.Create(ZE_AIVOICE_MAIN_TEMPLATE, nullptr));
    window.ShowWindow(ui::SW_SHOW);
    ui::testkit::DrainPosted();
    CZEAIVoiceListCtrl& list = *window.GetContents()->GetListPage()->GetListCtrl();
    // Press and release on the first card's choose button.
    const ui::LPARAM at = ui::MAKELPARAM(S(367), S(50));
    // The point is relative to the list's client area and scaled like the cards, so the click hits
    // the same button at each scale.
    list.SendMessage(ui::WM_LBUTTONDOWN, 0, at);
    list.SendMessage(ui::WM_LBUTTONUP, 0, at);
    ui::testkit::DrainPosted();
    EXPECT_TRUE(window.GetCreate()->IsWindowVisible());
    EXPECT_FALSE(window.GetContents()->IsWindowVisible());
    EXPECT_EQ(window.GetCreate()->GetJob()->m_nVoice, 16) << "the first card's voice";
    // The whole log is compared, so a repeated or additional usage call fails the test as well.
    EXPECT_EQ(usage.log, (std::vector<std::string> {"voice create"}));
    EXPECT_EQ(list.GetChooseCaption(), 0) << "the cards say Change from now on";
    // Back shows the list again.
    window.GetCreate()->OnBack();
    ui::testkit::DrainPosted();
    EXPECT_TRUE(window.GetContents()->IsWindowVisible());
    window.DestroyWindow();
}

TEST_F(AIVoicePages, TheSearchNoticeBreaksItsLineFromFifteenCharacters)
{
    auto page = MakeContents();
    CZEAIVoiceBarDlg& bar = *page->GetBar();
    CZEAIVoiceListCtrl& list = *page->GetListPage()->GetListCtrl();
    // The lengths 14 and 15 sit on both sides of the break. A row of q matches no Korean name, so
    // the list is empty and its notice shows.
    const struct {
        std::u16string search;
        bool secondLine;
    } cases[] = {{std::u16string(14, u'q'), false}, {std::u16string(15, u'q'), true}};
    for (const auto& c : cases) {
        bar.m_edtSearch.SetFocus();
        bar.m_edtSearch.SetWindowText(c.search.c_str());
        page->SetFocus(); // leaving the edit sends the change
        ui::testkit::DrainPosted();
        ASSERT_EQ(list.GetItemCount(), 0);
        // Both tabs show picture 3545 while a search is active, but the texts differ: the
        // favourites tab quotes the search, and the full list shows text 10074.
        page->SelectTab(1); // favourites: the search notice stays
        EXPECT_EQ(list.m_nEmptyPicture, 3545);
        EXPECT_NE(list.m_strEmptyFirst.find(u"\"" + c.search + u"\""), std::u16string::npos);
        EXPECT_EQ(!list.m_strEmptySecond.empty(), c.secondLine) << c.search.size();
        page->SelectTab(0);
        EXPECT_EQ(list.m_nEmptyPicture, 3545);
        EXPECT_EQ(list.m_strEmptyFirst, ZE_GetResText(10074).GetString());
    }
    // The search has to be cleared first, since its notice takes precedence over the one for
    // missing favourites.
    bar.m_edtSearch.SetFocus();
    bar.m_edtSearch.SetWindowText(u"");
    page->SetFocus();
    ui::testkit::DrainPosted();
    page->SelectTab(1);
    EXPECT_EQ(list.m_nEmptyPicture, 3412) << "no favourites, no search";
    EXPECT_EQ(list.m_strEmptySecond, ZE_GetResText(10072).GetString());
}

TEST_F(AIVoicePages, FavouritesKeepTheirOrderInTheFileAndBadFilesReadAsNone)
{
    const int a = 3, b = 40, c = 77;
    {
        auto page = MakeContents();
        CZEAIVoiceListDlg& list = *page->GetListPage();
        // The voices are found by ordinal, because the list is sorted by card position and an
        // ordinal is no index into it. The newest favourite goes to the front, so toggling 3, 40,
        // 77 gives 77, 40, 3.
        for (int ordinal : {a, b, c})
            for (const auto& data : list.GetAllVoices())
                if (data->m_nValue == ordinal)
                    list.ToggleFavourite(data.get());
        std::vector<int> order;
        for (CZEAIVoiceItemData* data : list.GetFavourites())
            order.push_back(int(data->m_nValue));
        EXPECT_EQ(order, (std::vector<int> {c, b, a}));
        page->SelectTab(1);
        EXPECT_EQ(Ordinals(*list.GetListCtrl()), (std::vector<int> {c, b, a}));
        page->DestroyWindow();
    } // the page's end writes the file
    const std::string path = ZE_ToUtf8(CZEAIVoiceListDlg::FavouritesPath());
    std::ifstream in(path);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file holds the reverse of the order in memory. Reading it back adds the oldest first and
    // so restores 77, 40, 3, which the next block checks.
    const size_t pa = file.find("Index=\"3\""), pb = file.find("Index=\"40\""), pc = file.find("Index=\"77\"");
    ASSERT_NE(pa, std::string::npos) << file;
    EXPECT_TRUE(pa < pb && pb < pc) << "the oldest favourite first";
    EXPECT_NE(file.find("Count=\"3\""), std::string::npos);
    {
        auto page = MakeContents();
        std::vector<int> order;
        for (CZEAIVoiceItemData* data : page->GetListPage()->GetFavourites())
            order.push_back(int(data->m_nValue));
        EXPECT_EQ(order, (std::vector<int> {c, b, a}));
        page->DestroyWindow();
    }
    // A Count of 0 makes the entry be ignored. In the second file -1, x and 110 are dropped as no
    // ordinal from 0 to 109, yet 109 is still read as the fourth entry although Count says 3. In
    // the third file the second 8 takes the first one away again, as a toggle would.
    const struct {
        const char* body;
        std::vector<int> favourites;
    } files[] = {
        {"<CRAIVoiceArr Count=\"0\"><CRAIVoice Index=\"5\"/></CRAIVoiceArr>", {}},
        {"<CRAIVoiceArr Count=\"3\"><CRAIVoice Index=\"-1\"/><CRAIVoice Index=\"x\"/><CRAIVoice Index=\"110\"/>"
         "<CRAIVoice Index=\"109\"/></CRAIVoiceArr>",
         {109}},
        {"<CRAIVoiceArr Count=\"2\"><CRAIVoice Index=\"8\"/><CRAIVoice Index=\"8\"/></CRAIVoiceArr>", {}},
    };
    for (const auto& f : files) {
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete before the page reads it. Opening it also truncates what the previous page
        // wrote.
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKF Version=\"1, 0, 0, 5\">"
                            << f.body << "</CBRANWEKF>\n";
        auto page = MakeContents();
        std::vector<int> order;
        for (CZEAIVoiceItemData* data : page->GetListPage()->GetFavourites())
            order.push_back(int(data->m_nValue));
        EXPECT_EQ(order, f.favourites) << f.body;
        page->DestroyWindow();
    }
    // A file that does not read is kept as it was.
    std::ofstream(path) << "not xml at all";
    {
        auto page = MakeContents();
        EXPECT_TRUE(page->GetListPage()->GetFavourites().empty());
        // The end of the page is when favourites are normally written, so this is the step that an
        // unreadable file has to survive.
        page->DestroyWindow();
    }
    std::ifstream again(path);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()),
              "not xml at all");
}

namespace {

// The create page as a child of the spy, with a voice chosen; what it saves
// is recorded, the file name answered by the test.
struct CreatePage {
    // Both callbacks capture this, so the object has to stay where it was built for as long as the
    // page can call them.
    explicit CreatePage(ui::Wnd* parent, const VXWChar* text = nullptr) : page(text, parent)
    {
        EXPECT_TRUE(page.Create(ZE_AIVOICE_CREATE_TEMPLATE, parent));
        page.MoveWindow(0, 0, S(890), S(516));
        page.ShowWindow(ui::SW_SHOW);
        ui::testkit::DrainPosted();
        page.m_onSaved = [this](const CVXWString& path) { saved.push_back(ZE_ToUtf8(path)); };
        // Stands in for the file dialog: it notes the character count it was given and returns
        // true as a confirmed choice. The target is read at the time of the call, so a test may
        // set it after construction.
        page.m_askPath = [this](int characters, CVXWString& path) {
            asked.push_back(characters);
            path = CVXWString(QString::fromStdString(target).toStdU16String().c_str());
            return true;
        };
    }
    void Type(const std::u16string& text)
    {
        // As typing does: the edit's text, then its change report.
        page.m_edtText.SetWindowText(text.c_str());
        page.SendMessage(ui::WM_COMMAND,
                         ui::WPARAM(ui::MAKELPARAM(CZEAIVoiceCreateDlg::ID_TEXT, ui::kit::EN_CHANGE)),
                         ui::LPARAM(page.m_edtText.GetSafeHwnd()));
        ui::testkit::DrainPosted();
    }
    // Tests compare this count before and after a step to see whether the step sent a request. It
    // is read as an atomic.
    int Posts() const { return page.GetClient()->m_nPostCount.load(); }
    CZEAIVoiceCreateDlg page;
    std::vector<std::string> saved;
    std::vector<int> asked;
    std::string target;
};

} // namespace

TEST_F(AIVoicePages, ListenAndSaveOnTheServiceAsBuilt)
{
    CreatePage create(&m_spy);
    create.target = m_folders.m_dir.File("voice.mp3");
    create.page.SetVoice(g_context->GetVoice(0));
    create.page.SelectLanguage(1);
    const std::u16string fifty = u"The quick brown fox jumps over the lazy dog again.";
    ASSERT_EQ(fifty.size(), 50u);
    create.Type(fifty);
    {
        // The first 20 characters are heard.
        create.page.m_radFirst20.SetCheck(1);
        create.page.m_radWhole.SetCheck(0);
        // The one prepared answer is for the second Listen; the first has to succeed without
        // showing a box.
        ui::testkit::MessageBoxAnswers answers({ui::kit::IDOK});
        create.page.OnListen();
        EXPECT_TRUE(answers.Shown().empty()) << (answers.Shown().empty() ? "" : ZE_ToUtf8(answers.Shown()[0].text.c_str()));
        SZE_TTS_JOB* job = create.page.GetJob();
        // The cut counts characters and not words, so the blank after "fox" is the 20th and stays
        // in the job's text.
        EXPECT_EQ(std::string(job->m_pText), "The quick brown fox ");
        // Again, unchanged: 10075 and no request.
        const int posts = create.Posts();
        create.page.OnListen();
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, ZE_GetResText(10075).GetString());
        EXPECT_EQ(create.Posts(), posts);
    }
    {
        // Listen on the whole text, then Save: the held audio, no request.
        create.page.m_radFirst20.SetCheck(0);
        create.page.m_radWhole.SetCheck(1);
        ui::testkit::MessageBoxAnswers answers({ui::kit::IDOK, ui::kit::IDOK});
        create.page.OnListen();
        // Taken after Listen, so a difference can come from Save alone.
        const int posts = create.Posts();
        create.page.OnSave();
        EXPECT_EQ(create.Posts(), posts) << "the held audio was written";
        ASSERT_EQ(create.saved.size(), 1u);
        // The path query gets the length of the whole text, 50, and not the 20 characters heard
        // earlier.
        EXPECT_EQ(create.asked, (std::vector<int> {50}));
        ASSERT_FALSE(answers.Shown().empty());
        // The last box is the one compared, as the save reports its success at the end.
        EXPECT_EQ(answers.Shown().back().text, ZE_GetResText(10054).GetString());
        std::ifstream in(create.target, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Decoding the written file shows that it holds playable audio, which its mere existence
        // wouldn't.
        const Mp3Facts facts = DecodeMp3(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        EXPECT_TRUE(facts.decoded);
        EXPECT_GT(facts.Seconds(), 1.5) << "all 50 characters";
        // A second save makes a request: the audio went with the first.
        create.page.OnSave();
        // Save hands the held audio over, so the next one starts without any. The test asks for
        // more requests than before and not for a set number.
        EXPECT_GT(create.Posts(), posts);
        EXPECT_EQ(create.saved.size(), 2u);
    }
    {
        // Four blanks also begin with a blank but get 10077, so the check for empty text has to
        // come before the check of the first character, which gives 10076.
        const struct {
            std::u16string text;
            int message;
        } refusals[] = {{u"    ", 10077}, {u"\nHello", 10076}, {u" Hello", 10076}};
        for (const auto& r : refusals) {
            create.Type(r.text);
            // A new recorder for each row keeps the boxes of earlier rows out of the count.
            ui::testkit::MessageBoxAnswers answers({ui::kit::IDOK});
            create.page.OnListen();
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, ZE_GetResText(r.message).GetString());
        }
    }
}

TEST_F(AIVoicePages, TheCreatePageCutsItsTextAndASecondVoiceKeepsTheSettings)
{
    const std::u16string long_(130, u'x');
    CreatePage create(&m_spy, long_.c_str());
    // The limit applies both to the text the page holds and to the edit: 130 characters given, 120
    // kept in each.
    EXPECT_EQ(create.page.GetText().size(), 120u);
    EXPECT_EQ(create.page.m_edtText.GetWindowText().size(), 120u);
    // Speed and pitch buttons count from 0 with the neutral value at 5, so button 8 gives 8 - 5 =
    // 3 and button 2 gives 2 - 5 = -3.
    create.page.SelectSpeed(8);
    create.page.SelectPitch(2);
    create.page.SelectEmotion(3);
    create.page.SetVoice(g_context->GetVoice(5));
    // Speed and pitch carry over to the new voice, but emotion 3 isn't in this voice's mask of
    // 0x03, so the choice falls back to 0.
    create.page.SetVoice(g_context->GetVoice(78)); // offers emotions 0 and 1 only
    EXPECT_EQ(create.page.GetJob()->m_nVoice, 78);
    EXPECT_EQ(create.page.GetJob()->m_nSpeed, 3);
    EXPECT_EQ(create.page.GetJob()->m_nPitch, -3);
    EXPECT_EQ(create.page.GetJob()->m_nEmotion, 0) << "the lowest offered emotion";
    // Row 0 holds the emotions and the second index is the emotion: 2 isn't offered and is
    // disabled, while 1 stays usable.
    EXPECT_FALSE(ui::IsWindowEnabled(create.page.RowButton(0, 2)->GetSafeHwnd()));
    EXPECT_TRUE(ui::IsWindowEnabled(create.page.RowButton(0, 1)->GetSafeHwnd()));
    EXPECT_EQ(create.page.GetText().size(), 120u);
    // The clean text: line breaks and tabs become blanks, quotes apostrophes.
    create.Type(u"a\r\nb\nc\td\"e");
    // A carriage return with its line feed counts as one break, so "a\r\nb" gets a single blank
    // and not two.
    EXPECT_EQ(create.page.GetCleanText(), u"a b c d'e");
}

TEST_F(AIVoicePages, TheVoiceFileDialogProposesFreeNamesAndRefusesBadOnes)
{
    const CVXWString folder = CZEAIVoiceMakeDlg::OutputFolder();
    ASSERT_FALSE(folder.IsEmpty());
    // The proposals are tested against real files, so the folder has to exist before they are
    // written; a folder already there is no error.
    std::filesystem::create_directories(ZE_ToUtf8(folder));
    const std::u16string base = ZE_GetResText(10052).GetString();
    EXPECT_EQ(CZEAIVoiceMakeDlg::ProposeName(folder, base), base);
    // The file's existence is what matters, not its content. The proposed name has no extension,
    // so the test adds .mp3 to occupy it.
    std::ofstream((std::filesystem::path(ZE_ToUtf8(folder)) / (ZE_ToUtf8(base.c_str()) + ".mp3")).string()) << "x";
    EXPECT_EQ(CZEAIVoiceMakeDlg::ProposeName(folder, base), base + u" (1)");
    std::ofstream((std::filesystem::path(ZE_ToUtf8(folder)) / (ZE_ToUtf8(base.c_str()) + " (1).mp3")).string()) << "x";
    // With the plain name and (1) both taken, the number goes up to the first free one.
    EXPECT_EQ(CZEAIVoiceMakeDlg::ProposeName(folder, base), base + u" (2)");

    // The third row relies on the file created above, which makes the base name a duplicate.
    // Blanks around a name are trimmed, so a name of blanks alone counts as empty.
    const struct {
        std::u16string typed;
        int message; // 0: accepted
        std::u16string name;
    } cases[] = {{u"   ", 6923, u""}, {u"  My voice  ", 0, u"My voice"}, {base, 10066, u""}};
    for (const auto& c : cases) {
        int result = -1;
        CZEAIVoiceMakeDlg* shown = nullptr;
        ui::testkit::MessageBoxAnswers answers({ui::kit::IDOK});
        // Registered before DoModal, which doesn't return until the dialog ends; the callback
        // works the dialog from inside that call.
        ui::testkit::OnNextModal([&](ui::HWND window) {
            ui::testkit::DrainPosted();
            shown = dynamic_cast<CZEAIVoiceMakeDlg*>(ui::Wnd::FromHandle(window));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->m_edtName.GetLimitText(), 100u);
            shown->m_edtName.SetWindowText(c.typed.c_str());
            shown->OnOK();
            // A refused name leaves the dialog open, so the test has to close it or DoModal
            // wouldn't return. The code 2 keeps this apart from the 1 of an accepted name.
            if (c.message)
                shown->EndDialog(2);
        });
        CZEAIVoiceMakeDlg dialog(12, &m_spy);
        result = int(dialog.DoModal());
        // The callback refers to locals of this pass, so it is removed before they go out of
        // scope.
        ui::testkit::OnNextModal(nullptr);
        if (c.message) {
            ASSERT_EQ(answers.Shown().size(), 1u) << ZE_ToUtf8(c.typed.c_str());
            EXPECT_EQ(answers.Shown()[0].text, ZE_GetResText(c.message).GetString());
            EXPECT_EQ(result, 2);
        } else {
            EXPECT_EQ(result, 1);
            // The dialog keeps the trimmed name without an extension; the output path joins it to
            // the folder and adds .mp3.
            EXPECT_EQ(dialog.m_strName, c.name);
            EXPECT_EQ(ZE_ToUtf8(ZE_AIVoiceOutputPath(dialog)),
                      (std::filesystem::path(ZE_ToUtf8(folder)) / "My voice.mp3").string());
        }
    }
}
