// What is dragged inside the program or dropped onto it, as payload records,
// and the drop target's reading of a drag's MIME data back into a record.
// Kinds (one bit each): 1 media files and 2 one project file from the file
// manager (text/uri-list), 4 media clips and 8 library objects dragged inside
// the program. The program's own formats carry this process's id and the id
// of a live payload, never an address: a drag from another process, or one
// whose payload is gone, gives nothing. UI thread.
#pragma once

#include <cstdint>
#include <vector>

#include "VXArray.h"
#include "VXWString.h"
#include "ZEMediaDataArray.h"
#include "ui/kit/DragDrop.h"

class QMimeData;
class CZEMediaData;

class CZEDropData : public ui::kit::DragPayload {};

struct CZEDropMediaData {
    CVXWString path;
    int mediaType = 0;
};

class CZEDropMediaFileData : public CZEDropData {
public:
    void AddFile(const VXWChar* path, int mediaType) { m_files.push_back({CVXWString(path), mediaType}); }
    std::vector<CZEDropMediaData> m_files;
};

class CZEDropProjFileData : public CZEDropData {
public:
    CVXWString m_path;
};

// The dragged media records of the media bin: the source's record owns the
// list, a receiver's copy borrows it.
class CZEDropMediaClipData : public CZEDropData {
public:
    CZEDropMediaClipData(CZEMediaDataArray* media, bool borrowed) : m_bBorrowed(borrowed), m_pMedia(media) {}
    ~CZEDropMediaClipData() override
    {
        if (!m_bBorrowed)
            delete m_pMedia;
    }
    bool m_bBorrowed;
    CZEMediaDataArray* m_pMedia; // a row accepts it by CheckMediaKinds
};

class CZEDropContentsObjData : public CZEDropData {
public:
    int32_t m_nKind = 1;    // 1 a library object, 2 and 3 lists whose items get a default length
    int32_t m_nLength = -1; // frames
    void* m_pObject = nullptr; // borrowed
};

// MIME types of the program's formats.
inline constexpr const char* ZE_MIME_DROP_CLIP = "application/x-qorvantel-drop-clip";
inline constexpr const char* ZE_MIME_DROP_CONTENTS_OBJ = "application/x-qorvantel-drop-contents-obj";

// The program's own format of a drop kind (4 and 8); null for the others.
inline const char* ZE_DropFormatOf(int kind)
{
    return kind == 4 ? ZE_MIME_DROP_CLIP : kind == 8 ? ZE_MIME_DROP_CONTENTS_OBJ : nullptr;
}

// The drag source's side, over the kit's one table of live payloads: the
// payload stays registered (and owned by the source) while its drag lives;
// the MIME data gets its reference under the kind's format (4 or 8).
uint64_t ZE_RegisterDragPayload(CZEDropData* payload);
void ZE_UnregisterDragPayload(uint64_t id);
void ZE_PutDragPayload(QMimeData& mime, int kind, uint64_t id);

class CZETargetDropData {
public:
    explicit CZETargetDropData(uint8_t accepted = 15) : m_nAccepted(accepted) {}
    CZETargetDropData(const CZETargetDropData&) = delete;
    CZETargetDropData& operator=(const CZETargetDropData&) = delete;
    ~CZETargetDropData() { Clear(); }

    // 1 when a payload of an accepted kind was read (GetKind, GetPayload).
    int ReadDataObject(const QMimeData* data);
    void Clear();
    uint8_t GetKind() const { return m_nKind; }
    CZEDropData* GetPayload() const { return m_pPayload; }

    uint8_t m_nAccepted;

private:
    // Files of a known media type; 0 when none.
    int ReadDroppedFiles(const std::vector<CVXWString>& files);

    uint8_t m_nKind = 0;
    const QMimeData* m_pData = nullptr;
    CZEDropData* m_pPayload = nullptr; // owned
};
