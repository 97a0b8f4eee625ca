// Language modules and resources: the shipped text tables, the module
// file format, language switching, missing texts, the resource bitmap lists,
// the default thumbnails and MP3 resources.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "PngFixture.h"
#include "TempDir.h"
#include "VXLog.h"
#include "ZEQtText.h"
#include "ZEResBitmapSet.h"
#include "ZEAdjustTable.h"
#include "ZETransitionVariants.h"
#include "ZEUIResources.h"

namespace {

namespace fs = std::filesystem;

// The repository's resource folder (the test may run in any folder).
fs::path SourceTables() { return fs::path(VX_SOURCE_DIR) / "resources/ZERes"; }

class ScopedDataPath {
public:
    explicit ScopedDataPath(const std::string& path) { setenv("VX_DATA_PATH", path.c_str(), 1); }
    ~ScopedDataPath() { unsetenv("VX_DATA_PATH"); }
};

std::string Text(const CZELanguageModule& module, int id)
{
    CVXWString text;
    return module.FindText(id, text) ? ZE_ToUtf8(text.GetString()) : std::string("<missing>");
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(ResModules, LanguagesPickTheirModuleFile)
{
    const struct { int language; const char* file; } cases[] = {
        {1, "ZEResKOR.txt"}, {3, "ZEResJPN.txt"}, {2, "ZEResENU.txt"}, {0, "ZEResENU.txt"}, {7, "ZEResENU.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CZEUIResources::ModuleFileName(c.language), c.file) << c.language;
}

// Every text id the program's windows, fillers and tests use but the
// effect panels' titles: single ids, then the motion presets, the blend
// list's last entry and the built-in music titles as ranges.
std::vector<int> OtherIds()
{
    std::vector<int> ids = {6000, 6001, 6002, 6003, 6013, 6036, 6099, 6140, 6535, 6816, 6941, 6942, 7166, 7167, 7223,
                            // The colour dialogs and the colour row.
                            6011, 7189, 7190,
                            // The main frame: menus, the save and end-edit questions, the engine failure.
                            6217, 6548, 6939, 6568, 6569, 6570, 6876, 7227,
                            // The object lists' empty notices.
                            7068, 7069, 7105, 7106,
                            // The offset step bar, the track pop-up.
                            7075, 6850, 6851, 6852, 6853, 6806, 6807, 6167,
                            // Project files: choosers, names, failures; offline.
                            6081, 6082, 6083, 6572, 6808, 6815, 6859, 7381, 6897, 7863,
                            // The contents panel's title.
                            6035,
                            // The caption buttons' tooltips.
                            6133, 6134, 6879, 6961, 7639,
                            // The date field's calendar: today, the title.
                            7799, 7801,
                            // The home screen: bar, header, recent projects.
                            6061, 6108, 6165, 7224, 7225, 7226, 7230, 7231, 7232, 7234, 7235, 7236, 7237, 7239,
                            // The timeline: the zoom bar, the track headers and their menu.
                            6135, 6136, 6137, 6171, 6957, 7117, 7118, 7119, 7238, 8100, 8101, 8102, 8103,
                            // The header bar and its track menu (7050, 7762 and 7763 are listed below).
                            6132, 8110, 8111, 8112, 8113, 8114, 8115,
                            // The ruler's bookmark menus.
                            9700, 9701, 9702, 9703,
                            // The notice window.
                            7557, 7558, 7559, 7560, 7561, 7563, 7564, 7565, 7568, 7569, 7570,
                            // The update launcher's failure and the update question.
                            6915, 6916, 9793,
                            // The bad-file notice's modes 0 and 2.
                            6860, 7164, 7165, 6958, 7162, 7163, 7173,
                            // The options dialog's Save tab.
                            9620,
                            // A package save that failed.
                            9621,
                            // The media bin's menu.
                            8120, 8121, 8122, 8123, 8124, 8125, 8126, 8127, 8128, 8129,
                            // The clip row's right-button menus.
                            6995, 6996,
                            // The timeline's add refusals, the first clip's profile question.
                            6773, 6774, 6775, 6787, 7374, 9820, 9821,
                            // The text pane's face list headers.
                            7710, 7711, 7712, 7713,
                            // The text pane: its title, views, font and alignment
                            // buttons, style label and refusal.
                            6142, 6144, 6146, 6147, 6148, 6781, 6782, 7085, 7366, 7859, 7860, 7861,
                            // The text-style pop-up: its heading and Save.
                            7485, 7486,
                            // The information, update and urgent-notice dialogs (6541,
                            // 6544, 6879 and 7863 are listed elsewhere).
                            6540, 6543, 6546, 6547, 6878, 6943, 7758, 9545, 9546,
                            // The layout and units notices.
                            7181, 7360, 7093, 7536, 7537, 7535,
                            // The sticker pane's title, the picture panes' options.
                            7866, 6555, 6988};
    for (const auto& [first, last] :
         {std::pair{6711, 6769}, std::pair{7802, 7835}, std::pair{7950, 7979}, std::pair{8130, 8151}})
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
    // The key-frame bar and the easing selector.
    for (int id : {6177, 7080, 7081, 7540})
        ids.push_back(id);
    // The player's control panel: its buttons' tooltips.
    for (int id : {6097, 6154, 6182, 6183, 6794, 6795, 6796, 6797, 6798, 6799, 6800, 6801, 6802, 6803, 7479})
        ids.push_back(id);
    // The timeline's control bar.
    for (int id : {6123, 6124, 6125, 6126, 6127, 6128, 6129, 6130, 6131, 6138, 6804, 6805, 6865, 6955, 7491, 7653,
                   7904, 7905})
        ids.push_back(id);
    // The text page's look sections, their kind pages and rows.
    // (6008, 6139, 6180, 6247, 6248, 6383 and 6384 are listed elsewhere.)
    for (int id : {6014, 6015, 6029, 6030, 7487, 6031, 6032, 6040, 6034, 7837, 7864})
        ids.push_back(id);
    // The crash-recovery project's question and its not-saved notice.
    for (int id : {7669, 7733, 7734})
        ids.push_back(id);
    // The backup list and the save-with-media dialog, the media copy's
    // no-room notice. (6000, 6001, 6155, 6165, 6535, 6681, 6770, 6923, 6933
    // and 7237 are listed elsewhere.)
    for (int id : {7664, 7665, 7666, 7667, 7668, 6877, 7338})
        ids.push_back(id);
    // The project size and rate dialog and the new-project form.
    // (6000, 6001, 6099, 6108, 6165 and 6808 are listed above.)
    for (int id : {6093, 6096, 6151, 6157, 6681, 6770, 6923, 6933, 7114, 7608})
        ids.push_back(id);
    // The options dialog and its pages, the shortcut operations they name
    // and the unwritable-folder notice. (6082, 6129, 6157, 6681, 6770, 6808
    // and 6879 are listed above.)
    for (int id : {6667, 6544, 7086, 6680, 6675, 6848, 6676, 6694, 6692, 6693, 7369, 6771, 6854, 6855, 7450, 7005,
                   7006, 7007, 6695, 7087, 6862, 6967, 6866, 6552, 6863, 6571, 6006, 7482, 7520, 7760, 7763, 7762,
                   6810, 6811, 7651, 6152, 6155, 7652, 7003, 7091, 6038, 6098, 7027, 7028, 7029, 7032, 7089, 6585,
                   6042, 6541, 7575, 7021, 7022, 7023, 7025, 7800, 6864, 7364, 7577, 7578, 7050, 7579, 7580, 7581,
                   7582, 7337, 7448, 7449, 7663, 7662, 7910, 7911, 7026, 7365, 7901})
        ids.push_back(id);
    // The export dialog, its settings pages, the presets and the
    // save-user-item dialog (6129, 6152, 6155, 6167, 7027, 7086 and 7901 are
    // listed above).
    for (int id : {6007, 6009, 6033, 6089, 6090, 6091, 6092, 6094, 6095, 6103, 6153, 6156, 6158,
                   6160, 6162, 6163, 6545, 7102, 7103, 7359, 7493, 7496, 7497, 7498, 7499, 7529,
                   7530, 7531, 7532, 7533, 7534, 7539, 7541, 7542, 7543, 7544, 7545, 7546, 7547, 7548, 7549, 7572,
                   7573, 7574, 7640, 7783, 7784, 7868})
        ids.push_back(id);
    // The contents window's tabs, the effect pages' categories and the
    // timeline's refusals of library items.
    for (int id : {6037, 7865, 6005, 6025, 6043, 6406, 6407, 6321, 6408, 6409, 6411, 6412, 6410, 6413, 6414, 6028,
                   6415, 6416, 6417, 6418, 6452, 6453, 6454, 6117, 6455, 6456, 6457, 6458, 7097, 6459, 6214, 6834,
                   6776, 6777, 6778, 6779, 7521, 7862, 6840})
        ids.push_back(id);
    // The names of the library's effects, overlays, clip transitions and
    // transitions: colour 1-6, audio 1-3, video 1-194, clip transitions
    // 1-35, transitions 1-38 (the shipped preset rows' titles).
    for (const auto& [base, count] : {std::pair{8300, 6}, {8310, 3}, {8400, 194}, {8600, 35}, {8700, 38}})
        for (int kind = 1; kind <= count; ++kind)
            ids.push_back(base + kind);
    // The export progress dialog: resume, open folder, the end and
    // audio-only messages, time left, the cancel question (its other texts
    // are listed above).
    for (int id : {6159, 6937, 7111, 7693, 7187, 7120})
        ids.push_back(id);
    // The timeline's marker dialog: title, labels, comment placeholder (its
    // buttons' and other labels' texts are listed above).
    for (int id : {7654, 7657, 7658, 7659})
        ids.push_back(id);
    // The media bin's bars, file list and category column and the view-type
    // button.
    for (int id : {6026, 6063, 6027, 10000, 6935, 6245, 6246, 6247, 6248, 6249, 7267, 7268, 7269, 7650, 7070,
                   6008, 6010, 7228, 7071, 7072, 6039, 6963, 6064, 6065, 6066, 7270})
        ids.push_back(id);
    // The media bin: import and removal notices, the bad-file dialog, the
    // chooser's filter names, the empty lists' texts, the stopped import.
    for (int id : {6586, 6587, 6780, 6789, 6858, 6964, 7160, 7161, 7266, 7271, 7272, 7273, 9761})
        ids.push_back(id);
    // A project refused for a media file it names; a backup older than its
    // saved project; a project past the tracks, clips and media limits; a
    // clip starting past its media; a file the desktop could not open; a
    // picture not imported, damaged or too large; an export the disk could
    // not take.
    for (int id : {9662, 9670, 9671, 9672, 9673, 9674, 9679, 9675, 9676, 9689})
        ids.push_back(id);
    // The object pages: my-items notices, sticker and text categories, and
    // the names of the shipped shapes (24), text styles (8) and stickers (45).
    for (int id : {7523, 7524, 7867, 7641, 9300, 9301, 9302, 9303, 9304, 9305, 9310, 9311, 9312, 9313})
        ids.push_back(id);
    // The effect panels (titles, frame blocks) and the clip effects pane.
    for (int id : {6067, 6068, 6069, 6070, 6181, 6216, 6257, 6302, 6315, 6316, 6317, 6318, 6397, 6710, 6983, 6984,
                   7104, 7158, 7159})
        ids.push_back(id);
    // ... the AI voice window's texts ...
    for (int id : {7903, 9999, 10001, 10002, 10004, 10005, 10006, 10007, 10008, 10009, 10010, 10011, 10012, 10013, 10014, 10015, 10016, 10017, 10018, 10019, 10020, 10021, 10022, 10023, 10024, 10025, 10026, 10027, 10028, 10029, 10030, 10031, 10032, 10033, 10034, 10035, 10036, 10037, 10038, 10039, 10040, 10041, 10042, 10044, 10048, 10052, 10054, 10055, 10056, 10057, 10060, 10062, 10065, 10066, 10067, 10071, 10072, 10073, 10074, 10075, 10076, 10077, 10081, 10082, 10083})
        ids.push_back(id);
    // The easing pop-up's tooltips, one per curve button.
    for (int id = 7123; id <= 7154; ++id)
        ids.push_back(id);
    // The guided tour: heading, topics, descriptions and its two buttons.
    for (int id : {7323, 7324, 7325, 7326, 7327, 7328, 7329, 7330, 7331, 7332, 7333, 7555, 7556})
        ids.push_back(id);
    // ... the motion rows' fade boxes and the flip panel's check box.
    for (int id : {6022, 6023, 6048})
        ids.push_back(id);
    // The file detail dialog's caption and path label.
    for (int id : {6809, 6812})
        ids.push_back(id);
    // The four-screen to halftone panels: labels, captions and list items.
    for (int id : {7016, 6701})
        ids.push_back(id);
    for (int id : {7754, 6685})
        ids.push_back(id);
    for (int id : {6060, 6268, 6269, 6270, 6272, 6273, 6280, 7386, 7387, 7388, 7389, 7390, 7391, 7392, 7393, 7394,
                   7395, 7396, 7397, 7398, 7399, 7400, 7401, 7402, 7403, 7404, 7405, 7406, 7407, 7408, 7409, 7410,
                   7411, 7412, 7413, 7414, 7415, 7416, 7417, 7418, 7419, 7420, 7421, 7422, 7423, 7424, 7425, 7452,
                   7453, 7455, 7456, 7457, 7458, 7459, 7460, 7461, 7462, 7463, 7464, 7465, 7466})
        ids.push_back(id);
    for (int id : {7348, 6150, 6180, 7339, 7340, 7341, 7342, 7343, 7344, 7345, 7346, 7347})
        ids.push_back(id);
    for (int id : {6016, 6017, 6020, 6044, 6046, 6047, 6052, 6056, 6058, 6071, 6073, 6077, 6079, 6080, 6088, 6107,
                   6109, 6114, 6168, 6169, 6170, 6173, 6174, 6178, 6254, 6265, 6266, 6267, 6274, 6278, 6282, 6283,
                   6288, 6289, 6291, 6292, 6293, 6294, 6295, 6296, 6297, 6298, 6299, 6305, 6311, 6401, 6402, 6422,
                   6429, 6430, 6431, 6451, 6475, 6528, 6529, 6538, 6539, 6554, 6559, 6560, 6561, 6562, 6563, 6564,
                   6575, 6683, 6706, 6707, 6708, 6709, 6829, 6847, 6861, 6931, 6932, 6940, 6985, 7012, 7044, 7045,
                   7046, 7051, 7052, 7053, 7054, 7056, 7076, 7082, 7094, 7174, 7176, 7245, 7246, 7247, 7248, 7249,
                   7250, 7251, 7252, 7253, 7254, 7255, 7256, 7257, 7258, 7259, 7260, 7261, 7262, 7263, 7264, 7265,
                   7274, 7275, 7373, 7376, 7454, 7672, 7673, 7674, 7675, 7709, 7745, 7751, 7752})
        ids.push_back(id);
    // The generator and look panels.
    for (int id : {6018, 6045, 6204, 6308, 6319, 6320, 6378, 6391, 6392, 6393, 6579, 6597, 6598, 6599, 6600, 6603,
                   6604, 6605, 6669, 6670, 6684, 6791, 6792, 7031, 7074, 7241})
        ids.push_back(id);
    // ... their shape, palette, slope and light-leak rows, and the blur
    // collection's type tooltips.
    for (int id : {6074, 6075, 6076, 6176, 6590, 6591, 6592, 6671, 6672, 6673, 6674, 7041, 7478, 6887, 6888,
                   6889, 6890, 6891, 6892, 6893, 6894, 6895, 6896})
        ids.push_back(id);
    // The heart beat to zoom rectangle panels: labels and captions.
    for (int id : {6450, 7168, 7169, 7170, 7171, 6322, 6323, 6324, 6325, 6326, 6327, 6328, 6329, 6330, 6331, 6332, 6333, 6334, 6335, 6424, 7083, 6105, 6106, 6425, 6426, 6427, 6428, 7040, 7047, 7049, 7057, 7058, 7679, 6054, 6055, 6281, 6441, 7002, 6072, 6104, 6111, 6112, 6113, 6115, 6220, 6290, 6300, 6301, 6304, 6309, 6310, 6312, 6399, 6403,
                   6419, 6420, 6668, 6823, 6830, 6833, 6965, 6969, 6970, 6971, 6972, 6973, 6974, 6975, 6976, 6977,
                   6978, 6979, 6981, 6987, 6990, 6991, 6992, 7001, 7061, 7062, 7098, 7101, 7121, 7122, 7175, 7182,
                   7335, 7375, 7379, 7380, 7473, 7474, 7477})
        ids.push_back(id);
    // The generated-clip panels and their panes.
    for (int id : {6057, 6139, 6179, 6252, 6253, 6255, 6256, 6271, 6379, 6381, 6382, 6385, 6386, 6387, 6388, 6398,
                   6421, 6447, 6843, 7385, 7428, 7429, 7430, 7431, 7432, 7433, 7434, 7435, 7436, 7437, 7438, 7439,
                   7440, 7441, 7442, 7443, 7444, 7445, 7446, 7447})
        ids.push_back(id);
    // The shape, widget and texture panels, and the date and time formats.
    for (int id : {6078, 6143, 6258, 6259, 6260, 6261, 6262, 6263, 6264, 6383, 6384, 6423, 6687, 6688, 6690,
                   6691, 6696, 6697, 6698, 6699, 6703, 6704, 6783, 6820, 6821, 6846, 7077, 7078, 7677, 7678,
                   7680, 7681, 7683, 7684, 7689, 7730, 7731, 7732, 7735, 7736, 7741, 7742})
        ids.push_back(id);
    for (int i = 0; i < 14; ++i)
        ids.push_back(10200 + i);
    // ... the contents window's property panes (9704-9714) and the names of the
    // shipped backgrounds (32) and sound effects (22).
    for (const auto& [base, count] :
         {std::pair{9400, 24}, {9320, 8}, {9500, 45}, {9704, 11}, {9715, 32}, {9850, 22}})
        for (int i = 0; i < count; ++i)
            ids.push_back(base + i);
    // The transition pane: its check boxes, labels, variant lists and the
    // refused length.
    for (const auto& [first, last] : {std::pair{6119, 6122}, {6479, 6487}, {6491, 6506}, {6512, 6521}, {6523, 6526},
                                      {7587, 7590}, {7600, 7601}, {7604, 7607}, {7609, 7610}, {7612, 7619},
                                      {7623, 7638}})
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
    for (int id : {6790, 7368, 7363})
        ids.push_back(id);
    // The trans-filter pane: its position label and buttons, the refused length.
    for (int id : {7584, 7585, 7060, 7586, 7367})
        ids.push_back(id);
    // The trans-filters' groups and names (the pane's title and description).
    for (int id : {6116, 6118, 6149, 6489, 6511, 6953, 7242, 7592, 7602, 7611, 7620, 7621, 7622, 7642})
        ids.push_back(id);
    // The clip length and speed dialogs.
    for (int id : {6784, 6785, 6786, 6826, 6827, 6947, 6948, 6949, 6952})
        ids.push_back(id);
    // The transitions' and trans-filters' names past the first of a run (the
    // panes' descriptions), the mattes', the displacement map's and the blend
    // transitions' names.
    for (const auto& [first, last] : {std::pair{6185, 6203}, {6207, 6207}, {6209, 6213}, {6490, 6490}, {6835, 6836},
                                      {7191, 7194}, {7334, 7334}, {7593, 7599}, {7603, 7603}, {7643, 7645}})
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
    return ids;
}

// The effect panels' titles, one per head of the panel factory's table.
std::vector<int> TitleIds()
{
    std::vector<int> ids;
    for (const SZE_ADJUST_RECORD& head : kZEAdjustHeads)
        if (std::find(ids.begin(), ids.end(), head.titleText) == ids.end())
            ids.push_back(head.titleText);
    return ids;
}

std::vector<int> UsedIds()
{
    std::vector<int> ids = OtherIds();
    for (int id : TitleIds())
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    return ids;
}

TEST(ResModules, TheShippedTablesHoldEveryUsedIdInEachLanguage)
{
    const struct { const char* file; const char* code; int id; const char* text; } cases[] = {
        {"ZEResENU.txt", "ENU", 6001, "Cancel"},
        {"ZEResKOR.txt", "KOR", 6001, "취소"},
        {"ZEResJPN.txt", "JPN", 6001, "キャンセル"},
    };
    for (const auto& c : cases) {
        auto module = CZELanguageModule::Load((SourceTables() / c.file).string());
        ASSERT_NE(module, nullptr) << c.file;
        EXPECT_EQ(module->GetCode(), c.code);
        EXPECT_EQ(Text(*module, c.id), c.text);
        const std::vector<int> used = UsedIds();
        for (int id : used) {
            const std::string text = Text(*module, id);
            EXPECT_NE(text, "<missing>") << c.file << " " << id;
            EXPECT_FALSE(text.empty()) << c.file << " " << id;
        }
        EXPECT_EQ(module->GetTextCount(), used.size()) << c.file << ": no id beyond the used ones";
    }
}

// Every effect panel's header shows a title of its own in each language: a
// title id is never a text that means something else (a category, a file
// filter, a pane's button). A title shared with a label, check box or list
// item shows the same word there.
TEST(ResModules, EveryPanelHeadHasATitleOfItsOwnInEachLanguage)
{
    // The same word as the panel's name: the motion rows' fade boxes (6022,
    // 6023), panels' labels and check boxes (6048 ... 6965), the pixelate
    // transition's name (6302), the look-up tables' items (6322-6335).
    std::vector<int> sameWord = {6022, 6023, 6048, 6052, 6058, 6071, 6079, 6174, 6257,
                                 6278, 6302, 6397, 6398, 6399, 6830, 6965};
    for (int id = 6322; id <= 6335; ++id)
        sameWord.push_back(id);
    const std::vector<int> others = OtherIds();
    for (const SZE_ADJUST_RECORD& head : kZEAdjustHeads) {
        const int id = head.titleText;
        EXPECT_GT(id, 0) << head.className << " (" << head.kind << ", " << head.index << ")";
        if (std::find(others.begin(), others.end(), id) != others.end())
            EXPECT_NE(std::find(sameWord.begin(), sameWord.end(), id), sameWord.end())
                << head.className << "'s title " << id << " is another window's text";
    }
    for (const char* file : {"ZEResENU.txt", "ZEResKOR.txt", "ZEResJPN.txt"}) {
        SCOPED_TRACE(file);
        auto module = CZELanguageModule::Load((SourceTables() / file).string());
        ASSERT_NE(module, nullptr);
        for (const SZE_ADJUST_RECORD& head : kZEAdjustHeads) {
            const std::string text = Text(*module, head.titleText);
            EXPECT_TRUE(text != "<missing>" && !text.empty()) << head.className << " " << head.titleText;
        }
    }
}

// The transition and trans-filter panes show a class's group text as their
// title and the id's name text as their description, and the transition
// pane lists the group's variant texts: each is a text in every language.
TEST(ResModules, EveryTransitionAndTransFilterIdHasItsPaneTexts)
{
    // The name text of the k-th id of a run; a class of one id keeps its own.
    const auto nameText = [](std::span<const SZE_TRANSITION_RUN> runs, const SZE_TRANSITION_RUN& run, int id) {
        int classIds = 0;
        for (const SZE_TRANSITION_RUN& other : runs)
            classIds += other.classId == run.classId ? other.count : 0;
        return classIds == 1 ? run.nameText : run.nameText + (id - run.firstId);
    };
    for (const char* file : {"ZEResENU.txt", "ZEResKOR.txt", "ZEResJPN.txt"}) {
        SCOPED_TRACE(file);
        auto module = CZELanguageModule::Load((SourceTables() / file).string());
        ASSERT_NE(module, nullptr);
        const auto expectText = [&](int textId, const char* what, int id) {
            const std::string text = Text(*module, textId);
            EXPECT_TRUE(text != "<missing>" && !text.empty()) << what << " " << textId << " of id " << id;
        };
        for (const auto& [runs, kind] : {std::pair{std::span<const SZE_TRANSITION_RUN>(kZETransitionRuns), "transition"},
                                         {std::span<const SZE_TRANSITION_RUN>(kZETransFilterRuns), "trans-filter"}}) {
            SCOPED_TRACE(kind);
            for (const SZE_TRANSITION_RUN& run : runs)
                for (int id = run.firstId; id < run.firstId + run.count; ++id) {
                    expectText(run.groupText, "group", id);
                    expectText(nameText(runs, run, id), "name", id);
                }
        }
        for (const SZE_TRANSITION_VARIANTS& group : kZETransitionVariants) {
            for (int k = 0; k < (group.blend ? 0 : group.count); ++k)
                expectText(group.texts[size_t(k)], "variant", group.firstId + k);
            if (group.blend) {
                expectText(6214, "blend label", group.firstId);
                expectText(7223, "blend list's last entry", group.firstId);
            }
        }
    }
}

// Two messages say what to do, in each language: the refusal of a
// transition names where transitions go (V2, its row and the clip
// transitions tab by their own names), and the first clip's size question
// names what each of its buttons does, by the buttons' own texts (for a
// project never given a size, also where its size is chosen).
TEST(ResModules, TheTransitionRefusalAndTheSizeQuestionSayWhatToDo)
{
    for (const char* file : {"ZEResENU.txt", "ZEResKOR.txt", "ZEResJPN.txt"}) {
        SCOPED_TRACE(file);
        auto module = CZELanguageModule::Load((SourceTables() / file).string());
        ASSERT_NE(module, nullptr);
        const std::string refusal = Text(*module, 6776);
        for (const std::string& part : {std::string("V2"), Text(*module, 6006), Text(*module, 7482)})
            EXPECT_NE(refusal.find(part), std::string::npos) << part << " in " << refusal;
        // A project never given a size is asked with the clip's values alone
        // and told where its size is chosen later.
        for (const auto& [id, count] : {std::pair{9820, 6u}, std::pair{9821, 3u}}) {
            const std::string question = Text(*module, id);
            for (const std::string& button : {Text(*module, 6941), Text(*module, 6942)})
                EXPECT_NE(question.find(button), std::string::npos) << button << " in " << question;
            size_t values = 0;
            for (size_t at = question.find("%s"); at != std::string::npos; at = question.find("%s", at + 2))
                ++values;
            EXPECT_EQ(values, count) << "the sizes and rates in " << question;
        }
        std::string settings = Text(*module, 7956);
        settings = settings.substr(0, settings.find("..."));
        EXPECT_NE(Text(*module, 9821).find(settings), std::string::npos) << settings;
    }
}

TEST(ResModules, TheFileFormatIsCheckedLineByLine)
{
    TempDir dir;
    const struct {
        const char* name;
        std::string bytes;
        bool loads;
        int id;
        const char* text;
    } cases[] = {
        {"no header", "6000\tOK\n", false, 0, ""},
        {"a later version", "ZERes\t2\tENU\n6000\tOK\n", false, 0, ""},
        {"escapes", "ZERes\t1\tENU\n6000\tone\\ntwo\\tthree\\\\\n", true, 6000, "one\ntwo\tthree\\"},
        {"CRLF lines", "ZERes\t1\tENU\r\n6000\tOK\r\n", true, 6000, "OK"},
        {"a repeated id keeps the first", "ZERes\t1\tENU\n6000\tfirst\n6000\tsecond\n", true, 6000, "first"},
        {"a bad line is skipped", "ZERes\t1\tENU\nx6000\tbad\n6001\tbad\\q\n6002\tgood\n", true, 6002, "good"},
        {"comments and blanks", "ZERes\t1\tENU\n# 6000\tno\n\n6003\tyes\n", true, 6003, "yes"},
        {"an empty text", "ZERes\t1\tENU\n6004\t\n", true, 6004, ""},
    };
    for (const auto& c : cases) {
        const std::string path = dir.File("table.txt");
        WriteFile(path, c.bytes);
        auto module = CZELanguageModule::Load(path);
        ASSERT_EQ(module != nullptr, c.loads) << c.name;
        if (module) {
            EXPECT_EQ(Text(*module, c.id), c.text) << c.name;
        }
    }
    auto module = CZELanguageModule::Load(dir.File("table.txt"));
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(Text(*module, 6000), "<missing>");
    EXPECT_EQ(CZELanguageModule::Load(dir.File("absent.txt")), nullptr);
}

class UIResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vxtest::EnsureGuiApp();
        for (const char* file : {"ZEResENU.txt", "ZEResKOR.txt"})
            fs::copy_file(SourceTables() / file, m_data.Path() / file);
    }

    TempDir m_data;
    ScopedDataPath m_path {m_data.Path().string()};
};

TEST_F(UIResourcesTest, AFailedSwitchKeepsTheCurrentModule)
{
    CZEUIResources resources;
    EXPECT_EQ(CZEUIResources::Get(), &resources);
    ASSERT_NE(resources.GetModule(), nullptr) << "no language setting: English";
    EXPECT_EQ(ZE_ToUtf8(ZE_GetResText(6002).GetString()), "Yes");

    EXPECT_TRUE(resources.LoadLanguageModule(1));
    EXPECT_EQ(resources.GetLanguage(), 1);
    EXPECT_EQ(ZE_ToUtf8(ZE_GetResText(6002).GetString()), "예");

    const CZELanguageModule* korean = resources.GetModule();
    EXPECT_FALSE(resources.LoadLanguageModule(3)) << "there is no Japanese file here";
    EXPECT_EQ(resources.GetModule(), korean);
    EXPECT_EQ(resources.GetLanguage(), 1);
    EXPECT_EQ(resources.GetFontSizeBase(), 0);
    EXPECT_TRUE(resources.GetShowGuide());
}

TEST_F(UIResourcesTest, AMissingIdGivesAnEmptyTextAndOneLogLine)
{
    CZEUIResources resources;
    CVXLog::Open(nullptr, EVX_LOG_TRACE);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ZE_GetResText(64999).IsEmpty());
    EXPECT_TRUE(ZE_GetResText(64999).IsEmpty());
    const std::string log = testing::internal::GetCapturedStderr();
    CVXLog::Close();
    size_t lines = 0;
    for (size_t at = log.find("text 64999"); at != std::string::npos; at = log.find("text 64999", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log;
}

TEST_F(UIResourcesTest, ResourcesServePngsThumbnailsAndMp3FromTheDataFolder)
{
    QImage thumbnail = PngResources::Solid(142, 80, 0xFF808080);
    fs::create_directories(m_data.Path() / "ZERes/png");
    ASSERT_TRUE(thumbnail.save(QString::fromStdString((m_data.Path() / "ZERes/png/680.png").string()), "PNG"));
    WriteFile((m_data.Path() / "ZERes/mp3/20000.mp3").string(), "ID3fake");

    const CZEPngResourceSource* before = ZE_GetPngResourceSource();
    {
        CZEUIResources resources;
        EXPECT_NE(ZE_GetPngResourceSource(), before);
        EXPECT_EQ(resources.GetDefaultThumbnail().GetSize().cx, 142);
        EXPECT_EQ(resources.GetDefaultThumbnail().GetSize().cy, 80);
        EXPECT_EQ(resources.GetSmallDefaultThumbnail().GetSize().cx, 96);
        EXPECT_EQ(resources.GetSmallDefaultThumbnail().GetSize().cy, 54);

        uint32_t length = 99;
        uint8_t* bytes = ZE_LoadMp3Resource(20000, &length);
        ASSERT_NE(bytes, nullptr);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), length), "ID3fake");
        std::free(bytes);
        EXPECT_EQ(ZE_LoadMp3Resource(20001, &length), nullptr);
        EXPECT_EQ(length, 0u);
    }
    EXPECT_EQ(ZE_GetPngResourceSource(), before) << "the previous source is back";
    EXPECT_EQ(CZEUIResources::Get(), nullptr);
}

TEST(ResBitmapSet, ListsKeepTheirPositionsWhenPicturesAreMissing)
{
    PngResources png;
    png.Add(2824, PngResources::Solid(4, 4, 0xFF102030));
    png.Add(4083, PngResources::Solid(4, 4, 0xFF102030));
    CZEResBitmapSet set;
    const size_t sizes[] = {56, 16, 21};
    for (int list = 0; list < CZEResBitmapSet::kListCount; ++list)
        EXPECT_EQ(set.GetList(list).size(), sizes[list]) << list;
    EXPECT_EQ(CZEResBitmapSet::ListIds(2)[20], 4083);
    EXPECT_EQ(CZEResBitmapSet::ListIds(0)[28], 609);
    EXPECT_EQ(CZEResBitmapSet::ListIds(1)[15], 3746);
    EXPECT_EQ(set.GetAt(0, 0)->GetResourceId(), 2824);
    EXPECT_EQ(set.GetAt(0, 1)->GetResourceId(), 0) << "missing: an empty bitmap with no id";
    EXPECT_TRUE(set.GetAt(0, 1)->IsEmpty());
    EXPECT_EQ(set.GetAt(2, 20)->GetResourceId(), 4083);
    EXPECT_EQ(set.GetAt(2, 21), nullptr);
    EXPECT_EQ(set.GetAt(3, 0), nullptr);
}

} // namespace
