// CZEObjectItemData: one item of an object page (texts, stickers, shapes): a
// row of a preset or user asset database made into something the page can
// show, preview and put on the timeline. The row belongs to its database;
// the record keeps a pointer to it and, for a user item, deletes it with the
// row when the user deletes the item.
//
// The item's unit comes from its row through the row's registration record
// (ZEClipUnitRegData.h): a generated unit of the page's unit kind (9 shape,
// 12 text, 13 sticker; a shape's sub-kind is the row's sub-type) given the
// row's stored form. A text without one shows its own name; a stored form
// that does not parse makes no unit. UI thread.
#pragma once

#include <memory>
#include <string>

#include "ZEItemData.h"

class CVXIFObject;
class CVXInterface;
class CZEClipMgr;
class CZEClipPlant;
class CZEClipUnitRegData;
class CZEDBUnitData;
class CZEMediaData;

class CZEObjectItemData : public CZEItemData {
public:
    // kind: 9, 12 or 13; table: the row's table index in its database.
    CZEObjectItemData(int kind, int table, CZEDBUnitData* row, bool preset);
    ~CZEObjectItemData() override;

    CZEDBUnitData* GetRow() const;
    // The row's registration record (null without a row).
    CZEClipUnitRegData* GetRecord() const { return m_pRecord.get(); }
    int GetTable() const { return m_nTable; }
    bool IsPreset() const { return m_bPreset; }
    // The favourites identity: a shape's sub-type (-1 for texts and
    // stickers) and the row's KindID.
    int GetSubId() const;
    int GetKindID() const;
    // The row's option bit 1: also listed in category 1.
    bool IsFlagged() const;
    bool IsFavourite() const { return m_nFlags & 0x1; }

    // The unit's XML form as stored; empty when the row has none or it
    // cannot be read.
    std::string ReadRawData() const;
    // A new engine object of the item's unit (the caller releases it); null
    // without an engine or when RawData does not parse.
    CVXIFObject* MakeProducer(CZEClipPlant* plant) const;
    // The media of a new object clip in the clip manager's owned-unit pool;
    // unitIndex receives its index there. Null (index -1) on failure.
    CZEMediaData* MakeUnit(CZEClipMgr* manager, int& unitIndex) const;
    // The row's picture: its PNG resource, the user item's thumbnail file,
    // else a frame of the unit made once.
    CZEBitmap* GetThumbImage() override;

    // Removes the row from its database (and its thumbnail file); the row
    // is deleted and the record keeps none.
    void DeleteRow();

private:
    int m_nTable;
    std::unique_ptr<CZEClipUnitRegData> m_pRecord;
    bool m_bPreset;
    bool m_bThumbTried = false;
};

// Wraps a unit's XML element text into the RawData form.
std::string ZE_WrapUnitRawData(const std::string& unitElement);
// The RawData form of an engine object's unit; empty when it has none.
std::string ZE_UnitRawDataOf(CVXInterface* engine, CVXIFObject* producer);
// Puts a RawData form into an engine object's unit; false when the text
// does not parse or the unit refuses it.
bool ZE_ApplyUnitRawData(CVXInterface* engine, CVXIFObject* producer, const std::string& raw);
