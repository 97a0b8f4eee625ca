/*
 * Turns a drag's MIME data back into a payload record, and passes the source's register,
 * unregister and put calls on to the kit's table of live payloads. A source registers its record
 * and puts the id into the MIME data. ReadDataObject later looks that id up and builds a record of
 * its own, which the reader deletes in Clear. Files are tried before the program's own formats,
 * and a kind is set only together with a payload.
 */
#include "ZEDropData.h"

#include <QByteArray>
#include <QMimeData>
#include <QUrl>

#include "ZEItemData.h"
#include "ZEPaths.h"

namespace {

// The payload a program format names, when it is this process's and alive.
CZEDropData* FindPayload(const QMimeData* data, int kind)
{
    // The cast also turns a registered payload of some other class into null, so callers have one
    // test for every failure.
    return dynamic_cast<CZEDropData*>(ui::kit::FindDragPayload(data, ZE_DropFormatOf(kind)));
}

} // namespace

uint64_t ZE_RegisterDragPayload(CZEDropData* payload) { return ui::kit::RegisterDragPayload(payload); }

void ZE_UnregisterDragPayload(uint64_t id) { ui::kit::UnregisterDragPayload(id); }

void ZE_PutDragPayload(QMimeData& mime, int kind, uint64_t id)
{
    if (const char* format = ZE_DropFormatOf(kind))
        ui::kit::PutDragPayloadRef(mime, format, id);
}

void CZETargetDropData::Clear()
{
    m_nKind = 0;
    m_pData = nullptr;
    delete m_pPayload;
    m_pPayload = nullptr;
}

int CZETargetDropData::ReadDroppedFiles(const std::vector<CVXWString>& files)
{
    if (files.empty())
        return 0;
    auto* payload = new CZEDropMediaFileData;
    // Files of unknown type are skipped, not refused: two clips and a text file give a payload of
    // two files.
    for (const CVXWString& file : files)
        if (const int type = ZE_GetMediaTypeOfPath(file.GetString()); type != ZE_MEDIA_OTHER)
            payload->AddFile(file.GetString(), type);
    if (payload->m_files.empty()) {
        delete payload;
        return 0;
    }
    m_pPayload = payload;
    return 1;
}

int CZETargetDropData::ReadDataObject(const QMimeData* data)
{
    Clear();
    if (!data)
        return 0;
    if ((m_nAccepted & 3) && data->hasUrls()) {
        std::vector<CVXWString> files;
        for (const QUrl& url : data->urls())
            if (url.isLocalFile()) {
                const QString path = url.toLocalFile();
                files.emplace_back(reinterpret_cast<const VXWChar*>(path.utf16()));
            }
        // Only the first file decides whether the drop counts as a project.
        const bool first = !files.empty() && ZE_IsProjectFile(files.front().GetString());
        if ((m_nAccepted & 3) == 3) {
            if (first) {
                // With both file kinds accepted, a project file dropped first among several files
                // gives nothing; it does not fall back to media.
                if (files.size() == 1) {
                    auto* project = new CZEDropProjFileData;
                    project->m_path = files.front();
                    m_pPayload = project;
                    m_nKind = 2;
                }
            } else if (ReadDroppedFiles(files)) {
                m_nKind = 1;
            }
        } else if (m_nAccepted & 1) {
            if (ReadDroppedFiles(files))
                m_nKind = 1;
        } else if (files.size() == 1 && first) {
            auto* project = new CZEDropProjFileData;
            project->m_path = files.front();
            m_pPayload = project;
            m_nKind = 2;
        }
    }
    // Reached when the files gave no kind. If the clip format is present but its payload is gone,
    // the library format is not tried.
    if (!m_nKind && (m_nAccepted & 4) && data->hasFormat(ZE_MIME_DROP_CLIP)) {
        if (auto* source = dynamic_cast<CZEDropMediaClipData*>(FindPayload(data, 4))) {
            // The copy borrows the source's list, so it must not be used after the source's
            // payload is deleted.
            m_pPayload = new CZEDropMediaClipData(source->m_pMedia, true);
            m_nKind = 4;
        }
    } else if (!m_nKind && (m_nAccepted & 8) && data->hasFormat(ZE_MIME_DROP_CONTENTS_OBJ)) {
        if (auto* source = dynamic_cast<CZEDropContentsObjData*>(FindPayload(data, 8))) {
            auto* copy = new CZEDropContentsObjData;
            copy->m_nKind = source->m_nKind;
            copy->m_nLength = source->m_nLength;
            copy->m_pObject = source->m_pObject;
            m_pPayload = copy;
            m_nKind = 8;
        }
    }
    if (!m_nKind)
        return 0;
    m_pData = data;
    return 1;
}
