// CQVResFont: one pack font installed for this process: its bytes kept in a
// file of the per-user font folder and registered as a Qt application font.
// The file stays between starts: it is written only when missing or when its
// bytes differ from the font's, and then replaced whole, so neither a killed
// start nor a parallel one ever shows half a font at its name. Uninstalling
// (and every failed install) removes the registration; the file stays for
// the next start. Owned by its loaded group (CQVERResFonts); made and
// deleted on the thread that installs fonts (a QGuiApplication exists).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "QVERIFFont.h"

class CQVERPrivateFolder;
class CQVERRegFontData;

class CQVResFont final : public CQVERIFFont {
public:
    CQVResFont() = default;
    CQVResFont(const CQVResFont&) = delete;
    CQVResFont& operator=(const CQVResFont&) = delete;
    ~CQVResFont() override { Uninstall(); }

    // Installs the length font bytes for row, which must outlive the font;
    // 1 on success. On failure no registration is left behind.
    int Install(const CQVERRegFontData& row, const unsigned char* bytes, int32_t length);
    // Removes the registration; nothing when not installed.
    void Uninstall();

    const VXWChar* GetFamilyName() const override;
    const VXWChar* GetEnglishName() const override;
    uint32_t GetNameHash() const override;

    // The font file (UTF-16); empty while not installed.
    const std::u16string& GetPath() const { return m_path; }

private:
    // Uninstalls what the failed install made; answers 0.
    int Fail();

    const CQVERRegFontData* m_pRow = nullptr; // null until installed
    std::u16string m_path;
    std::shared_ptr<CQVERPrivateFolder> m_pFolder;
    // The file this font claimed in this library instance (see Install).
    std::string m_claimedPath;
    int m_nAppFontId = -1;
};
