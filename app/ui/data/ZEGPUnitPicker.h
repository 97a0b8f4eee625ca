// The program's pickers: a text or picture of the program's object model
// (ZEGPObject.h) served to the engine, which loads its own object from
// them. Every object GetCUnitObject answers is new and the caller's. Made on
// the stack of one load; they own only the text picker's made objects.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "VXGPUnitPicker.h"

class CVXLogObject;
class CZELogGCUnit;
class CZEGPImg;
class CZEGPString;
class CZEGPText;

class CZEIEGPImgUnitPicker : public CVXIFGPImgUnitPicker {
public:
    explicit CZEIEGPImgUnitPicker(const CZEGPImg* image) : m_pImg(image) {}
    // Parts 5 and 7 from the picture's units.
    CVXLogObject* GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE type) override;
    void GetOffset(ST_FPOINT& offset) override;
    void GetScale(ST_FSIZE& scale) override;
    EVX_POS_TYPE GetPosType() override;
    // Only when both sides of the size are known.
    int GetPageRes(ST_SIZE& size) override;
    int IsFixedRatio() override;

private:
    const CZEGPImg* m_pImg;
};

// Walks the text's lines and runs; a move answers 1 moved, 0 at the end or
// without text (never -1: the engine takes any non-zero answer as a move).
class CZEIEGPTextUnitPicker : public CVXIFGPTextUnitPicker {
public:
    explicit CZEIEGPTextUnitPicker(CZEGPText* text);
    ~CZEIEGPTextUnitPicker();
    // Part 5 from the text's brush; 1, 2, 4 and 6 from the current run's
    // pool indexes (none outside its pool).
    CVXLogObject* GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE type) override;
    void GetOffset(ST_FPOINT& offset) override;
    void GetScale(ST_FSIZE& scale) override;
    EVX_POS_TYPE GetPosType() override;
    int GetPageRes(ST_SIZE& size) override;
    int GetGPLineCount() override;
    int FirstGPLine() override;
    int NextGPLine() override;
    int NextGPString() override;
    void SetGPLine(int index) override;
    // The engine's run attribute never reaches a program picker.
    void SetGPString(int index, const VXWChar* text, int length, CVXRGPStrAtt* attribute) override;
    EVX_HOR_ALIGN_TYPE GeHorTextAlign() override;
    void ResetGPString() override;
    // The object GetCUnitObject copies, kept for the picker's life.
    int LendCUnitObject(EVX_GPOBJ_CUNIT_TYPE type, const CVXLogObject*& part) override;

    // Makes the run current (nothing for a null run or negative index).
    void SetString(int index, const VXWChar* text, int length, const CZEGPString* run);
    // Runs in the current line, -1 without one, 0 without text.
    int GetStringCount();

private:
    int Moved(int answer, bool lineMove);
    // The object made for unit, made once in the picker's walk and kept: a
    // text's runs share a few pool units, and making the object (its hash)
    // again for every run and part cost much of a title's open. The text's
    // units stay as they are while the engine reads through the picker.
    const CVXLogObject* ObjectFor(const CZELogGCUnit* unit);
    // The text's unit for the part: 5 from the text, the others from the
    // current run's pool indexes (none outside its pool).
    const CZELogGCUnit* UnitFor(EVX_GPOBJ_CUNIT_TYPE type) const;

    CZEGPText* m_pObject;
    const CZEGPString* m_pRun = nullptr;
    std::vector<std::pair<const CZELogGCUnit*, std::unique_ptr<CVXLogObject>>> m_made;
};
