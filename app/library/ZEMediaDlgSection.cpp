// The media bin's section of the project file: "CRClipArr" (one "CRClip" per
// pool item) and "CROwneUnitArr" (one "CROwneUnit" per owned unit), and the
// media part of the favourites file.
#include <QFileInfo>

#include "VXInterface.h"
#include "ZEClipMgr.h"
#include "ZEMediaDlg.h"
#include "ZEMediaData.h"
#include "ZEMessagePump.h"
#include "ZEObjListCtrl.h"
#include "ZEProjElement.h"
#include "ZEResData.h"

namespace {

// A title as the file keeps it: line breaks become blanks.
CVXWString OneLine(const VXWChar* text)
{
    std::u16string line(text ? text : u"");
    for (char16_t& c : line)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    return CVXWString(line.c_str());
}

int ClipLength(CZEClipMgr* manager, CZEMediaData* media)
{
    CVXInterface* engine = manager ? manager->Engine() : nullptr;
    CVXIFObject* producer = media->GetProducer(nullptr);
    return engine && producer ? engine->GetClipLength(producer) : 0;
}

// The "Path" attribute: the stored form through the document (a collected
// copy's path when the media are packed); none for an empty path.
void WritePathAttribute(CZEProjElement& element, const VXWChar* path)
{
    if (!path || !*path)
        return;
    CVXWString stored;
    if (element.ConvertPath(1, path, stored) && !stored.IsEmpty())
        element.SetWideTextAttribute("Path", stored.GetString());
    else
        element.SetWideTextAttribute("Path", path);
}

} // namespace

bool CZEMediaDlg::WriteClip(CZEProjElement& clip, CZEMediaData* media)
{
    const int type = media->GetKind();
    clip.SetIntAttribute("Type", type);
    switch (type) {
    case 2:
        WritePathAttribute(clip, media->GetPath());
        clip.SetIntAttribute("ClipLength", ClipLength(m_pClipMgr, media));
        return true;
    case 3: WritePathAttribute(clip, media->GetPath()); return true;
    case 4:
    case 10:
        clip.SetIntAttribute("Sample", media->IsSample() ? 1 : 0);
        if (media->IsSample())
            clip.SetTextAttribute("ID", std::to_string(uint32_t(media->GetSampleId())).c_str());
        else
            WritePathAttribute(clip, media->GetPath());
        return true;
    case 8:
    case 9:
    case 11:
    case 12:
    case 13: {
        // The descriptor: the unit's identity; its values belong to the unit
        // wrappers.
        auto unit = clip.InsertNewChild("CRCUnitArr");
        if (!unit)
            return false;
        if (type == 11) {
            WritePathAttribute(*unit, media->GetPath());
            unit->SetWideTextAttribute("Name", OneLine(media->GetTitle()).GetString());
            unit->SetIntAttribute("ClipLength", ClipLength(m_pClipMgr, media));
        } else {
            unit->SetIntAttribute("ThumbID", media->GetUnitNumber());
            unit->SetWideTextAttribute("Name", OneLine(media->GetTitle()).GetString());
            unit->SetIntAttribute("ClipLength", ClipLength(m_pClipMgr, media));
        }
        return true;
    }
    default: return true;
    }
}

int CZEMediaDlg::SaveClipArr(CZEProjElement& parent)
{
    return SavePoolArr(parent, "CRClipArr", "CRClip", m_pClipMgr ? m_pClipMgr->GetNormalPool() : nullptr);
}

int CZEMediaDlg::SaveOwneUnitArr(CZEProjElement& parent)
{
    return SavePoolArr(parent, "CROwneUnitArr", "CROwneUnit", m_pClipMgr ? m_pClipMgr->GetOwnedPool() : nullptr);
}

int CZEMediaDlg::SavePoolArr(CZEProjElement& parent, const char* arrayName, const char* itemName,
                             CZEMediaDataPool* pool)
{
    auto array = parent.InsertNewChild(arrayName);
    if (!array)
        return 0;
    array->SetIntAttribute("Count", pool ? pool->GetCount() : 0);
    int answer = 1;
    for (int i = 0; pool && i < pool->GetCount(); ++i) {
        CZEMediaData* media = pool->GetAt(i);
        auto item = array->InsertNewChild(itemName);
        if (!media || !item || !WriteClip(*item, media)) {
            answer = 0;
            break;
        }
    }
    m_savedTexts.clear();
    return answer;
}

int CZEMediaDlg::LoadMediaFileItem(CZEProjElement& clip, int length, int& index)
{
    index = -1;
    CVXWString path = clip.GetWideTextAttribute("Path");
    if (path.IsEmpty())
        return 3;
    if (CZEProjElementOwner* document = clip.GetOwner()) {
        // The document's own rule, the one its media check used: a package
        // project names its copies inside the package's media folder.
        CVXWString resolved;
        if (!document->ResolveStoredPath(1, path, resolved))
            return 3;
        path = resolved;
    } else if (!m_strMediaFolder.IsEmpty()) {
        CVXWString full = m_strMediaFolder;
        full += u"/";
        full += path;
        path = full;
    }
    if (!QFileInfo(QString::fromUtf16(path.GetString())).isFile())
        return 3;
    CZEMediaData* media = m_pClipMgr->LoadMediaFile(path.GetString(), length, -1);
    if (!media)
        return 0;
    index = m_pClipMgr->GetNormalPool()->IndexOf(media);
    media->MakeThumbImage();
    return 0;
}

// A stored sample: the file written again from the program's pack and
// opened as sample music at the pool's end (the list is refilled after the
// section). Reading a project records no undo step.
int CZEMediaDlg::LoadSampleItem(CZEExtraRegObjData& entry, int& index)
{
    index = -1;
    CVXWString path;
    if (!ZE_ExtractSampleMusic(entry.GetSubType(), path))
        return 3;
    CZEMediaData* media = m_pClipMgr->LoadAudioFileKind10(path.GetString(), entry.GetName(), entry.GetSubType());
    if (!media)
        return 3;
    index = m_pClipMgr->GetNormalPool()->IndexOf(media);
    media->MakeThumbImage();
    return 0;
}

int CZEMediaDlg::LoadClipArr(CZEProjElement* element, ClipIndexMap& map)
{
    if (!element)
        return 3;
    if (!m_pClipMgr)
        return 3;
    if (element->GetIntAttribute("Count") <= 0)
        return 0;
    std::unique_ptr<CZEProjElement> child = element->FirstChildElement();
    if (!child)
        return 0;
    int answer = 0, p = 0;
    for (;;) {
        if (!child->IsNamed("CRClip")) {
            answer = 3;
            break;
        }
        if (child->GetAttribute("Type")) {
            const int type = child->GetIntAttribute("Type");
            int index = -1;
            bool handled = true;
            int result = 0;
            switch (type) {
            case 2: {
                const int length = child->GetIntAttribute("ClipLength");
                result = LoadMediaFileItem(*child, length > 0 ? length : -1, index);
                break;
            }
            case 3: result = LoadMediaFileItem(*child, -1, index); break;
            case 4:
            case 10:
                if (child->GetIntAttribute("Sample") != 0) {
                    const uint32_t id = child->GetAttribute("ID") ? uint32_t(child->GetIntAttribute("ID")) : 0;
                    CZEExtraRegObjData* entry = FindSample(int(id));
                    if (!entry) {
                        result = 3;
                        break;
                    }
                    result = LoadSampleItem(*entry, index);
                } else {
                    result = LoadMediaFileItem(*child, -1, index);
                }
                break;
            default: handled = false; break;
            }
            if (result) {
                answer = result;
                break;
            }
            if (handled)
                map[p++] = {type, index};
        }
        if (!child->NextSiblingElement())
            break;
        if (const int pump = ZE_PumpPendingMessages()) {
            answer = pump;
            break;
        }
    }
    if (answer == 0)
        RefillMediaList();
    return answer;
}

int CZEMediaDlg::LoadOwneUnitArr(CZEProjElement* element)
{
    if (!element)
        return 3;
    if (element->GetIntAttribute("Count") <= 0)
        return 0;
    std::unique_ptr<CZEProjElement> child = element->FirstChildElement();
    if (!child)
        return 0;
    for (;;) {
        if (!child->IsNamed("CROwneUnit"))
            return 3;
        if (!child->NextSiblingElement())
            return 0;
        if (const int pump = ZE_PumpPendingMessages())
            return pump;
    }
}

void CZEMediaDlg::LoadFavourites(CZEProjElement* element)
{
    if (!element || element->GetIntAttribute("Count") <= 0)
        return;
    std::unique_ptr<CZEProjElement> child = element->FirstChildElement();
    if (!child)
        return;
    do {
        CZEExtraRegObjData* entry = nullptr;
        if (child->IsNamed("CRBackground"))
            entry = FindBackground(child->GetIntAttribute("Type"), child->GetIntAttribute("ID"));
        else if (child->IsNamed("CRSampleMedia"))
            entry = FindSample(child->GetIntAttribute("ID"));
        if (entry)
            ToggleFavourite(entry, true);
    } while (child->NextSiblingElement());
}
