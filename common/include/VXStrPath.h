// CVXStrPath: a plain multi-line text broken into lines (CR, LF or CR LF),
// one outline path per line with its measured width, and the box the whole
// text needs in its font. Owns its text copy and lines; the font is not owned
// and must outlive it. One thread at a time (any thread). Not copyable.
#pragma once

#include "VXArray.h"
#include "VXBase.h"
#include "VXDefs.h"
#include "VXGeometry.h"
#include "VXStrData.h"

class CVXFont;
class CVXPath;
class CVXStrMeasure;

// One line; its users read the fields directly.
class VX_API CVXStrLinePath : public CVXBase {
public:
    CVXStrLinePath() = default;
    CVXStrLinePath(const CVXStrLinePath&) = delete;
    CVXStrLinePath& operator=(const CVXStrLinePath&) = delete;
    ~CVXStrLinePath() override;

    CVXPath* path = nullptr; // owned; the outline at the origin, null when empty
    const VXWChar* text = nullptr; // into the owner's text; null when empty
    int length = 0;
    float width = 0.0f;
};

class VX_API CVXStrPath : public CVXBase {
public:
    explicit CVXStrPath(CVXFont* font);
    CVXStrPath(const CVXStrPath&) = delete;
    CVXStrPath& operator=(const CVXStrPath&) = delete;

    // Copies text (null or length 0 empties it) and rebuilds; 0 without a font.
    int SetString(const VXWChar* text, int length);
    // Rebuilds lines and box after the font changed; 0 without a font.
    int UpdateData();
    // Extra height of every line; a new value recomputes the box only.
    void SetLineMagin(float margin);
    // The font's pixel height plus the line margin; 0 without a font.
    float GetLineHeight() const;
    // Half the font's margin; 0 without a font.
    float GetLeftMargin() const;
    void GetBoxSize(ST_SIZE& size) const { size = m_size; }
    // The lines in order (valid until the next rebuild); null when none.
    CVXStrLinePath** GetStrLinePath(int& count);
    // The box from the current lines: widest width plus the font margin
    // (half as much again when italic), height n lines of line height plus a
    // tenth of the pixel height; both truncated and made even.
    void RecalcBound();

protected:
    void UpdateBound();
    void DeleteAllStrLine();
    float MakeStrLine(CVXStrMeasure* measure, const VXWChar* text, int length);
    float UpdateStrLines();

    float m_fWidth = 0.0f;
    ST_SIZE m_size;
    float m_fLineMargin = 0.0f;
    CVXFont* m_pFont;
    CVXWStrData m_text;
    CVXOBJArray<CVXStrLinePath> m_lines;
};
