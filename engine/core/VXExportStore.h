// CVXExportStore: the engine's export settings: one CVXUnitData record per
// settings kind (1 video, 2 audio, 3 format, 4 stored only), keyed by the
// kind and made the first time the kind is read or written. Owned by the
// engine interface object; user-interface thread (the export reads it when it
// starts, on the same thread).
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXExportSettings.h"
#include "VXUnitData.h"

class VX_API CVXExportStore {
public:
    CVXExportStore() = default;
    CVXExportStore(const CVXExportStore&) = delete;
    CVXExportStore& operator=(const CVXExportStore&) = delete;

    // The record of kind (made empty when missing).
    CVXUnitData* GetRecord(int kind);
    // Stores a whole record of kind 1-4 (SVX_EXPORT_VIDEO ... SVX_EXPORT_EXTRA);
    // other kinds and a null record store nothing.
    void SetSettings(int kind, const void* record);
    // Fills the record of kind 1-4 with every missing value at its default;
    // 1, or 0 for another kind or a null record.
    int GetSettings(int kind, void* record);
    // The single values of SetExportValue / GetExportValue (widths by kind and
    // id); GetValue answers 1 for kinds 1-4, 0 otherwise.
    void SetValue(int kind, int id, const void* value);
    int GetValue(int kind, int id, void* out);

    SVX_EXPORT_VIDEO GetVideo() { return Read<SVX_EXPORT_VIDEO>(EVX_EXPORT_VIDEO); }
    SVX_EXPORT_AUDIO GetAudio() { return Read<SVX_EXPORT_AUDIO>(EVX_EXPORT_AUDIO); }
    SVX_EXPORT_FORMAT GetFormat() { return Read<SVX_EXPORT_FORMAT>(EVX_EXPORT_FORMAT); }

    // Kind 4's default for id: 2 for 21 and 22, else 4.
    static int ExtraDefault(int id) { return id == 21 || id == 22 ? 2 : 4; }

private:
    template <class Record>
    Record Read(int kind)
    {
        Record record;
        GetSettings(kind, &record);
        return record;
    }

    CVXOBJArray<CVXUnitData> m_records;
};
