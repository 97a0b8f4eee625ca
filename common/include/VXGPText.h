// CVXGPText: the graphic object of a title clip: a rich text of lines, each
// a row of runs sharing pooled attribute sets, with its caret record and the
// exchange with pickers. Owned by the engine's text unit; used on the
// rendering thread under that unit's service lock (no lock inside). Not
// copyable: Clone and CopyData copy.
#pragma once

#include <cstdint>
#include <memory>

#include "VXDefs.h"
#include "VXGPObject.h"
#include "VXGPString.h"
#include "VXGPTextAtt.h"
#include "VXGPTextLinker.h"

class CVXIFGPTextUnitPicker;
class CVXLogContext;
class CVXLogFont;
class CVXRGPStrAtt;
class CVXWString;

// A position in a line: run index and character (-1: the run's end).
struct ST_GPRUN_POS {
    int32_t run = 0;
    int32_t chr = 0;
};

class VX_API CVXGPText : public CVXGPObject {
public:
    explicit CVXGPText(CVXCObjUnit* unit) : CVXGPObject(unit) {}
    ~CVXGPText() override;

    // One line with one empty run of font; 0 for a null font.
    int Create(CVXLogFont* font);
    // 1 when some line's first run has text.
    int IsHasData() const;
    // Lines joined with "\r\n"; answers the length.
    int GetString(CVXWString& text) const;
    int GetGPLineCount() const { return m_pLines ? m_pLines->GetCount() : 0; }
    // Runs of the picker's current line; 0 out of range.
    int GetGPStringCount(CVXIFGPTextUnitPicker* picker) const;
    // Feed the picker line by line and run by run; 0 at the end.
    int GetFirstGPLine(CVXIFGPTextUnitPicker* picker);
    int GetNextGPLine(CVXIFGPTextUnitPicker* picker);
    int GetNextGPString(CVXIFGPTextUnitPicker* picker);

    // Replaces the lines with the picker's (a CVXIFGPTextUnitPicker).
    int Load(CVXIFGPObjUnitPicker* picker) override;
    void Draw(CVXGPDC* dc, const ST_FRECT& rect) override;
    CVXGPObject* Clone() override;
    int CopyData(CVXGPObject* other) override;
    CVXGPUnitLinker* GetUnitLinker() override { return m_pLinker.get(); }
    void SetInvalidData(int flag) override;

    void SeHorTextAlign(EVX_HOR_ALIGN_TYPE align);
    EVX_HOR_ALIGN_TYPE GeHorTextAlign() const;

    // The pool of run attributes; each answer carries one reference.
    CVXRGPStrAtt* CreateStrAtt(CVXLogFont* font);
    CVXRGPStrAtt* AddStrAtt(CVXRGPStrAtt* att);
    void ReleaseStrAtt(CVXRGPStrAtt** att);
    CVXRGPStrAtt* UpdateStrAtt(CVXRGPStrAtt* att, int type, CVXLogObject* object);

    // Run-level steps of editing and attribute changes.
    // A new run (changed) with source's attribute interned here, and its
    // text when withText; null on failure.
    CVXGPString* CopyRun(const CVXGPString& source, int withText);
    // A value record changes the run's font; objects go to ApplyPart.
    int ApplyObject(CVXGPString& run, int type, CVXLogContext* object);
    int ApplyPart(CVXGPString& run, int type, CVXLogObject* object);
    // Splits run index of line at p (0 < p < length, or -1 for the length);
    // the new run takes the tail (tail) or the head and is answered.
    CVXGPString* SplitRun(CVXGPStrLine& line, int index, int p, int tail);
    // Merges neighbours with equal attribute hashes; a and b (either may be
    // null) keep pointing at the same characters.
    void MergeRuns(CVXGPStrLine& line, ST_GPRUN_POS* a, ST_GPRUN_POS* b);

    CVXGPStrLineArray* GetLines() const { return m_pLines.get(); }
    CVXGPTextLinker* GetLinker() const { return m_pLinker.get(); }
    CVXGPTextAtt* GetTextAtt() const { return static_cast<CVXGPTextAtt*>(GetObjAtt()); }
    const CVXSize& GetTextBoxSize() const { return m_textBox; }
    const CVXSize& GetBoundSizeCache() const { return m_boundSize; }

protected:
    void Delete() override;

private:
    void Clear();
    // A new empty run giving its attribute back to this text's pool.
    CVXGPString* NewRun();
    // Copies of other's lines (attributes interned here); null when other
    // has no line or a line without runs.
    std::unique_ptr<CVXGPStrLineArray> CopyLines(const CVXGPText& other);
    int LoadLines(CVXIFGPTextUnitPicker* picker);
    // Hands run index of line lineIndex (in range) over; 0 past its runs.
    int FeedRun(CVXIFGPTextUnitPicker* picker, int lineIndex, int index);
    // Takes over other's copied lines, sizes, background and alignment.
    int TakeCopy(const CVXGPText& other);

    std::unique_ptr<CVXGPTextLinker> m_pLinker;
    std::unique_ptr<CVXGPStrLineArray> m_pLines;
    CVXSize m_textBox;
    CVXSize m_boundSize;
};
