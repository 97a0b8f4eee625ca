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

class CVXGPStrSelAtt;
class CVXIFGPObjUnitAttPicker;
class CVXIFGPTextUnitPicker;
class CVXLogContext;
class CVXLogObjValue;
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
    // Paints the background box and the lines centred in the bound size,
    // (0, 0) being its top left; rect is not used.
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

    // Layout and measurement (VXGPTextLayout.cpp); lengths are pixels of the
    // current page. A run without attribute or realisable font measures 0.
    // The text box and bound sizes, computed once after each invalidation.
    CVXSize GetTextBox();
    CVXSize GetBoundSize();
    int IsValidTextBox() const { return m_textBox.IsValid(); }
    // text (any text) in run's font; an empty text gives (0, height of "A").
    void MeasureRun(CVXGPString& run, const VXWChar* text, int length, ST_FSIZE& size);
    // As MeasureRun, in run's font at height (bold italic, as measuring asks).
    void MeasureRunAt(CVXGPString& run, int height, const VXWChar* text, int length, ST_FSIZE& size);
    float GetRunWidth(CVXGPString& run);
    float GetRunHeight(CVXGPString& run);
    float GetRunAscent(CVXGPString& run);
    float GetRunDescent(CVXGPString& run);
    // (sum of run widths, greatest ascent + descent); bound (may be null)
    // gets the room the tallest run's outline needs.
    ST_FSIZE GetLineSize(CVXGPStrLine& line, ST_FSIZE* bound);
    // What line index of count adds to the text's height; (0, 0) out of range.
    ST_FSIZE GetLineExtent(int index, int count);
    // Fits the font height wanted for sel into the page limit: 0 when it
    // fits as it is, 4 with height lowered, 3 when nothing fits.
    int FitFontHeight(const ST_GPTEXT_SEL& sel, int& height);

    // Editing (VXGPTextEdit.cpp). Positions count the string form.
    void SetCurSel(const CVXIdxRange& range);
    // 8 Backspace, 13 Enter, 46 Delete; 1 when the text changed.
    int InputKey(unsigned key);
    int InputChar(VXWChar ch);
    // Inserts up to length units (a zero ends the text earlier; a negative
    // length reads to the zero): the characters inserted, each line break
    // counting 2; -1 without lines.
    int InputString(const VXWChar* text, int length);
    // The text becomes text (the first run's attribute stays); 1 when
    // something was inserted.
    int SetString(const VXWChar* text, int length);
    int CompositionString(const VXWChar* text, int length, EVX_IME_STATE state);
    // Makes the pending run for an attribute change at a line's start or
    // end; 1 when made.
    int PreparePendingRun();

    // Attribute changes and style units (VXGPTextStyle.cpp). Answers of the
    // changes: 0 done, 2 nothing to apply to, 3 no font height fits
    // (nothing changed), 4 done with the fitted height written back.
    // The attribute at the caret, with one reference for ReleaseStrAtt.
    CVXRGPStrAtt* GetCurStrAtt();
    // The differences of the selected runs from base, the caller's; null
    // within one run or when nothing differs.
    CVXGPStrSelAtt* GetMultiSelStrAtt(CVXRGPStrAtt* base);
    int SetCurCUnitObject(EVX_GPOBJ_CUNIT_TYPE type, CVXLogObject* object);
    // Changes only the values that record carries.
    int SetCurCUnitObjectValue(EVX_GPOBJ_CUNIT_TYPE type, CVXLogObjValue* record);
    // Every line the selection touches becomes one run with the style's parts.
    void SetGCUnitAtt(CVXIFGPObjUnitAttPicker* picker);

    CVXGPStrLineArray* GetLines() const { return m_pLines.get(); }
    CVXGPTextLinker* GetLinker() const { return m_pLinker.get(); }
    CVXGPTextAtt* GetTextAtt() const { return static_cast<CVXGPTextAtt*>(GetObjAtt()); }
    const CVXSize& GetTextBoxSize() const { return m_textBox; }
    const CVXSize& GetBoundSizeCache() const { return m_boundSize; }

protected:
    void Delete() override;
    // The background brush over box (cut to integers), spanning it.
    void DrawBG(CVXGPDC* dc, const ST_FRECT& box);

private:
    void Clear();
    // Text box and bound sizes when the text box is not set yet.
    void UpdateUnitSize();
    // Lines outside [first, last]: widest width and summed extent.
    ST_FSIZE MeasureOutside(int first, int last);
    // What stays of line lineIndex of sel when its selected part goes:
    // summed widths, greatest height (start and end lines only).
    ST_FSIZE MeasureUnselected(const ST_GPTEXT_SEL& sel, int lineIndex);
    // The unselected parts of sel's first and last lines together.
    ST_FSIZE MeasureSelectionRest(const ST_GPTEXT_SEL& sel);
    // Width of line lineIndex with run runIndex's text replaced by text.
    float LineWidthWith(int lineIndex, int runIndex, const CVXWString& text);

    // Editing steps on the caret record's selection.
    int HasSelLine() const;
    CVXGPString* CaretRun();
    void DeleteSelection();
    int SplitLine();
    int JoinWithPrevious();
    int JoinWithNext();
    int DeleteInLine(unsigned key);
    void UsePendingRun(int keepCaretRun);
    void MergeAtCaret();
    // Appends line source's runs to line target; source is left empty.
    void MoveRuns(CVXGPStrLine& source, CVXGPStrLine& target);
    int Backspace();
    int Enter();
    int DeleteKey();
    // Checks of the page limit before an edit.
    int JoinFits(int upper);
    int RangeDeleteFits();
    // Inserts text (cut into lines, each fitted to the page): the count.
    int InsertText(const VXWChar* text, int length);
    // A new empty run giving its attribute back to this text's pool.
    CVXGPString* NewRun();
    // Copies of other's lines (attributes interned here); null when other
    // has no line or a line without runs.
    std::unique_ptr<CVXGPStrLineArray> CopyLines(const CVXGPText& other);
    int LoadLines(CVXIFGPTextUnitPicker* picker);
    // Hands run index of line lineIndex (in range) over; 0 past its runs.
    int FeedRun(CVXIFGPTextUnitPicker* picker, int lineIndex, int index);
    // Drawing (VXGPTextDraw.cpp): a line between left and right at y,
    // answering its height, and one run's outline, shadow and fill at pos.
    // What the line's draw measured of a run: MeasureRun's width and height
    // and GetRunAscent.
    struct RunMetrics {
        float width = 0.0f;
        float height = 0.0f;
        float ascent = 0.0f;
    };
    float DrawLine(CVXGPDC* dc, CVXGPStrLine& line, float left, float right, float y);
    void UpdateOutline(CVXGPString& run);
    void DrawShadow(CVXGPDC* dc, CVXGPString& run, ST_FPOINT pos);
    void DrawRunText(CVXGPDC* dc, CVXGPString& run, const ST_FPOINT& pos, const RunMetrics& metrics);
    // Attribute changes at the caret or over the selection.
    int ApplyToSelection(int type, CVXLogContext* object);
    int FitChangedFont(CVXLogContext* object);
    int ApplyToCaretLine(int type, CVXLogContext* object);
    int ApplyToRange(int type, CVXLogContext* object);
    // Joins a line's runs into its first, keeping sel's positions there.
    void JoinLineRuns(int lineIndex, ST_GPTEXT_SEL& sel);
    void ApplyStyle(CVXGPString& run, CVXIFGPObjUnitAttPicker& picker);
    // Takes over other's copied lines, sizes, background and alignment.
    int TakeCopy(const CVXGPText& other);

    std::unique_ptr<CVXGPTextLinker> m_pLinker;
    std::unique_ptr<CVXGPStrLineArray> m_pLines;
    CVXSize m_textBox;
    CVXSize m_boundSize;
};
