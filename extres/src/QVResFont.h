// CQVResFont: one pack font installed for this process: its bytes written to
// a private file in the process's font folder and registered as a Qt
// application font. Uninstalling (and every failed install) removes the
// registration and the file. Owned by its loaded group (CQVERResFonts); made
// and deleted on the thread that installs fonts (a QGuiApplication exists).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "QVERIFFont.h"
#include "QVFile.h"

class CQVERPrivateFolder;
class CQVERRegFontData;

class CQVResFont final : public CQVERIFFont {
public:
    CQVResFont() = default;
    CQVResFont(const CQVResFont&) = delete;
    CQVResFont& operator=(const CQVResFont&) = delete;
    ~CQVResFont() override { Uninstall(); }

    // Installs the length font bytes for row, which must outlive the font;
    // 1 on success. On failure nothing is left behind.
    int Install(const CQVERRegFontData& row, const unsigned char* bytes, int32_t length);
    // Removes the registration and the private file; nothing when not
    // installed.
    void Uninstall();

    const VXWChar* GetFamilyName() const override;
    const VXWChar* GetEnglishName() const override;
    uint32_t GetNameHash() const override;

    // The private font file (UTF-16); empty while not installed.
    const std::u16string& GetPath() const { return m_path; }

private:
    // Uninstalls what the failed install made; answers 0.
    int Fail();
    // Writes the bytes to path; 1 when every byte reached the file.
    int WriteFile(const std::string& path, const unsigned char* bytes, int32_t length);

    const CQVERRegFontData* m_pRow = nullptr; // null until installed
    std::u16string m_path;
    CQVFile m_file;
    std::shared_ptr<CQVERPrivateFolder> m_pFolder;
    // The files this font made, removed when it is uninstalled: the one being
    // written, then the renamed one.
    std::string m_writtenPath;
    std::string m_finalPath;
    int m_nAppFontId = -1;
};
