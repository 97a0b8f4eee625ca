// Registration records: a user or preset object item (shape, text, sticker)
// as a row of its asset database, not owned (the record leaves the row
// alone when it goes). The records read the row's stored form on demand,
// put it into an engine unit's wrapper, make new units from it, and store a
// wrapper's unit over the row or as a new user row.
//
// The stored form of every kind is the unit's XML element inside
// "<QDCDBUnit>" (text rows carry OPT bit 2 saying so); a text row without
// that bit that does not hold it is read as the text form of a text unit's
// typed values, and a shape row's as CZEValueData's text form. UI thread.
#pragma once

#include <string>

#include "QFObject.h"

class CVXIFObject;
class CZEBitmap;
class CZEClipMgr;
class CZEClipPlant;
class CZEDBUnitData;
class CZEEIFClipUnit;
class CZEMediaData;

// The root element of every stored form.
inline constexpr const char* ZE_UNIT_RAW_ROOT = "QDCDBUnit";

class CZEClipUnitRegData : public CQFObject {
public:
    // value: kept for the caller (the row's table index for listed items).
    CZEClipUnitRegData(int value, CZEDBUnitData* row) : m_nValue(value), m_pRow(row) {}

    virtual int GetKind() const = 0; // 9 shape, 12 text, 13 sticker
    virtual int GetSubId() const { return -1; }
    int GetValue() const { return m_nValue; }
    CZEDBUnitData* GetRow() const { return m_pRow; }
    int GetThumbValue() const;
    bool GetThumbPath(std::string& path) const;
    // The row's title; null when empty or without a row.
    const char* GetTitle() const;
    int GetKindID() const;
    bool IsOpt0() const { return OptBit(0); }
    bool IsOpt1() const { return OptBit(1); }
    bool IsOpt2() const { return OptBit(2); }
    bool IsPreset() const;

    // Renames the stored row; false without a row or title, or when the
    // statement fails (the row keeps its title); true without a change for
    // an unstored row.
    bool Rename(const char* title);
    // Stores the wrapper's unit over the row (and the thumbnail, when given);
    // false without a row or wrapper or when the unit cannot be written or
    // stored (the row as it was).
    virtual bool Update(CZEEIFClipUnit* wrapper, const CZEBitmap* thumb);
    // Deletes the row from its database (and its thumbnail file) and frees it.
    void Delete();
    // Forgets the row without touching it.
    void Forget() { m_pRow = nullptr; }

    // The stored form; empty when the row has none or it cannot be read.
    std::string ReadRawData() const;
    // Puts the stored form into the wrapper's unit; false when there is none
    // or it does not parse.
    virtual bool ApplyTo(CZEEIFClipUnit* wrapper) const;
    // A new engine object of the item's unit given the stored form (the
    // caller releases it); null without an engine or when the form does not
    // apply.
    CVXIFObject* MakeProducer(CZEClipPlant* plant) const;
    // A new unit in the clip manager's owned-unit pool named after the row;
    // unitIndex receives its index there (-1 and null on failure).
    CZEMediaData* MakeUnit(CZEClipMgr* manager, int& unitIndex) const;

protected:
    bool OptBit(int bit) const;

    int m_nValue;
    CZEDBUnitData* m_pRow;
};

class CZEShapeUnitRegData : public CZEClipUnitRegData {
public:
    using CZEClipUnitRegData::CZEClipUnitRegData;
    int GetKind() const override { return 9; }
    int GetSubId() const override;
    // Also stores the wrapper's sub-id as the row's TypeNID.
    bool Update(CZEEIFClipUnit* wrapper, const CZEBitmap* thumb) override;
    bool ApplyTo(CZEEIFClipUnit* wrapper) const override;
};

class CZETextUnitRegData : public CZEClipUnitRegData {
public:
    using CZEClipUnitRegData::CZEClipUnitRegData;
    int GetKind() const override { return 12; }
    // The stored form and OPT bit 2 in one statement: both or neither.
    bool Update(CZEEIFClipUnit* wrapper, const CZEBitmap* thumb) override;
    bool ApplyTo(CZEEIFClipUnit* wrapper) const override;
};

class CZEStickerUnitRegData : public CZEClipUnitRegData {
public:
    using CZEClipUnitRegData::CZEClipUnitRegData;
    int GetKind() const override { return 13; }
};

// 9 shape, 12 text, 13 sticker record on row; null for another kind or no row.
CZEClipUnitRegData* ZE_NewUnitRegData(int kind, int value, CZEDBUnitData* row);
// Stores the wrapper's unit as a new user item titled title (blanks around
// it dropped) with thumb: texts (wrapper kind 1 or 7) in user database 0,
// shapes (3) in 1, pictures (8) in 2, each in table 0. Null for another
// kind, a null wrapper, an empty title or a row that cannot be added.
CZEClipUnitRegData* ZE_RegisterUnitData(CZEEIFClipUnit* wrapper, const CZEBitmap* thumb, const char* title);

// The stored form of a wrapper's unit; empty when it cannot be written.
std::string ZE_StoredUnitOf(CZEEIFClipUnit* wrapper);
