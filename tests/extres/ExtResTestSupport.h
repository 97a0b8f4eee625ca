// What the QVExtRes tests share: the QGuiApplication the font functions
// need, a data folder override for the library, and the pack fonts as the
// registry tables name them.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QString>

#include "QVExtRes.h"

namespace extres_test {

// One offscreen application for the whole test program; it lives until exit.
inline void EnsureGuiApp()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "QVExtResTests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

// Points the library at folder (QVER_DATA_PATH) while it lives.
class ScopedDataPath {
public:
    explicit ScopedDataPath(const std::filesystem::path& folder) { setenv("QVER_DATA_PATH", folder.c_str(), 1); }
    ScopedDataPath(const ScopedDataPath&) = delete;
    ScopedDataPath& operator=(const ScopedDataPath&) = delete;
    ~ScopedDataPath() { unsetenv("QVER_DATA_PATH"); }
};

struct FontRow {
    const char16_t* local;
    const char16_t* english;
};

// The registry tables, blanks included; row 7 of the first is our own pick.
inline const std::vector<FontRow>& NormalFonts()
{
    static const std::vector<FontRow> rows = {
        {u"Od괴짜굴림", u"OdCureGullim"},     {u"Od고방유리명조", u"OdGobangGlass_M"},
        {u"Od딸기샤벳", u"OdStrawberrysherbet"}, {u"Od바닐라로맨스", u"OdVanillaromance"},
        {u"Od화잇클쑤마쓰", u"OdWhiteXmas"},   {u"THE블랙잭B", u"THEBlackjackB"},
        {u"반텔산스", u"VantelSans"},          {u"THE겨울조각", u"THEPieceofwinter"},
        {u"THE푸딩B", u"THEPuddingB"},         {u"THE낮잠쿨쿨", u"THESleepdeeply"},
    };
    return rows;
}

inline const std::vector<FontRow>& ExtraFonts()
{
    static const std::vector<FontRow> rows = {
        {u"Od내멋대로", u"OdMystyle"},   {u"THE미슐랭 ", u"THEMichelin"},
        {u"Od버블팝 ", u"OdBubblePop"},  {u"THE한밭바탕  ", u"THEHanbatBatang Light"},
        {u"기와고딕EB ", u"GiwaGothicEB"},
    };
    return rows;
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    // In one read: fonts are megabytes, which a character iterator takes
    // seconds over under the sanitizers.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The shipped pack file of root.
inline std::filesystem::path ShippedPack(const char* root)
{
    return std::filesystem::path(QVER_TEST_DATA_DIR) / (std::string(root) + ".dat");
}

// The private font files of the installed fonts of both groups.
inline std::vector<std::filesystem::path> InstalledFontFiles()
{
    std::vector<std::filesystem::path> files;
    for (const EQVER_FONT_TYPE type : {EQVER_FONT_TYPE_NORMAL, EQVER_FONT_TYPE_EXTRA}) {
        int count = 0;
        CQVERIFFont** fonts = QVER_GetFonts(type, count);
        for (int i = 0; i < count; ++i) {
            EQVER_FONT_TYPE found = EQVER_FONT_TYPE_UNKNOWN;
            if (const char16_t* path = QVER_GetFontPath(fonts[i]->GetFamilyName(), found))
                files.emplace_back(QString::fromUtf16(path).toStdString());
        }
    }
    return files;
}

} // namespace extres_test
