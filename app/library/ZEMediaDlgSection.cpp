// The media bin's section of the project file: "CRClipArr" (one "CRClip" per
// pool item) and "CROwneUnitArr" (one "CROwneUnit" per owned unit), and the
// media part of the favourites file.
#include <memory>

#include <QFileInfo>

#include "VXIFObjUnit.h"
#include "VXInterface.h"
#include "VXLog.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEEIFGPUnit.h"
#include "ZEMediaDlg.h"
#include "ZEMediaData.h"
#include "ZEMessagePump.h"
#include "ZEObjListCtrl.h"
#include "ZEProjElement.h"
#include "ZEQtText.h"
#include "ZEResData.h"
#include "ZEXmlTextWriter.h"

namespace {

void ReplaceAll(std::u16string& text, const std::u16string& from, const std::u16string& to)
{
    for (size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A title as the file keeps it: each line break (CR/LF or LF) becomes one
// blank.
CVXWString OneLine(const VXWChar* text)
{
    std::u16string line(text ? text : u"");
    ReplaceAll(line, u"\r\n", u" ");
    ReplaceAll(line, u"\n", u" ");
    return CVXWString(line.c_str());
}

// The item's title as the list shows it: an owned unit's own title, else
// its name.
const VXWChar* TitleOf(CZEMediaData* media)
{
    const VXWChar* title = media->GetTitle();
    return title && *title ? title : media->GetName();
}

// What a descriptor says about its unit besides the unit's own values.
struct SUnitDesc {
    std::unique_ptr<CZEProjElement> element;
    CVXWString name;
    int id = 0;
    int thumb = 0;
    int length = -1;
};

// The first child of item, which must be "CRCUnitArr"; missing numbers read
// as the file format's defaults.
bool ReadUnitDesc(CZEProjElement& item, SUnitDesc& desc)
{
    desc.element = item.FirstChildElement();
    if (!desc.element || !desc.element->IsNamed("CRCUnitArr"))
        return false;
    desc.name = desc.element->GetWideTextAttribute("Name");
    desc.id = desc.element->GetAttribute("ID") ? desc.element->GetIntAttribute("ID") : 0;
    desc.thumb = desc.element->GetAttribute("ThumbID") ? desc.element->GetIntAttribute("ThumbID") : 0;
    const int length = desc.element->GetIntAttribute("ClipLength");
    desc.length = length > 0 ? length : -1;
    return true;
}

// A text's title keeps its line breaks as CR/LF pairs.
CVXWString TextTitle(const CVXWString& name)
{
    std::u16string title(name.GetString() ? name.GetString() : u"");
    ReplaceAll(title, u"\n\n", u"\r\n");
    return CVXWString(title.c_str());
}

int ClipLength(CZEClipMgr* manager, CZEMediaData* media)
{
    CVXInterface* engine = manager ? manager->Engine() : nullptr;
    CVXIFObject* producer = media->GetProducer(nullptr);
    return engine && producer ? engine->GetClipLength(producer) : 0;
}

// The "Path" attribute: the stored form through the document (a collected
// copy's path when the media are packed); none for an empty path.
void WritePathAttribute(CZEXmlTextWriter& out, const CZEProjElement& document, const VXWChar* path)
{
    if (!path || !*path)
        return;
    CVXWString stored;
    if (document.ConvertPath(1, path, stored) && !stored.IsEmpty())
        out.WideTextAttribute("Path", stored.GetString());
    else
        out.WideTextAttribute("Path", path);
}

} // namespace

bool CZEMediaDlg::WriteClip(CZEXmlTextWriter& out, const CZEProjElement& document, CZEMediaData* media)
{
    const int type = media->GetKind();
    out.IntAttribute("Type", type);
    switch (type) {
    case 2:
        WritePathAttribute(out, document, media->GetPath());
        out.IntAttribute("ClipLength", ClipLength(m_pClipMgr, media));
        return true;
    case 3: WritePathAttribute(out, document, media->GetPath()); return true;
    case 4:
    case 10:
        out.IntAttribute("Sample", media->IsSample() ? 1 : 0);
        if (media->IsSample())
            out.IntAttribute("ID", uint32_t(media->GetSampleId()));
        else
            WritePathAttribute(out, document, media->GetPath());
        return true;
    case 8:
    case 9: return WriteUnitDesc(out, document, media, 1);
    case 11: return WriteUnitDesc(out, document, media, 2);
    case 12:
    case 13: return WriteUnitDesc(out, document, media, 3);
    default: return true;
    }
}

bool CZEMediaDlg::WriteUnitDesc(CZEXmlTextWriter& out, const CZEProjElement& document, CZEMediaData* media, int form)
{
    CVXInterface* engine = m_pClipMgr ? m_pClipMgr->Engine() : nullptr;
    CVXIFObject* producer = media->GetProducer(nullptr);
    if (!engine || !producer)
        return false;
    const std::unique_ptr<CZEEIFClipUnit> wrapper{ZE_NewClipUnitOf(engine, producer)};
    if (!wrapper)
        return false;
    out.OpenElement("CRCUnitArr");
    const CVXWString name = OneLine(TitleOf(media));
    const auto writeName = [&] {
        if (!name.IsEmpty())
            out.WideTextAttribute("Name", name.GetString());
    };
    switch (form) {
    case 1:
        out.IntAttribute("ThumbID", media->GetUnitNumber());
        out.IntAttribute("ClipLength", ClipLength(m_pClipMgr, media));
        writeName();
        break;
    case 2:
        WritePathAttribute(out, document, media->GetPath());
        writeName();
        out.IntAttribute("ClipLength", ClipLength(m_pClipMgr, media));
        break;
    default:
        writeName();
        out.IntAttribute("ClipLength", ClipLength(m_pClipMgr, media));
        break;
    }
    // The unit's own values follow its identity: without them a reopened
    // project would get default units.
    const int saved = wrapper->SaveXmlText(out, document.GetOwner());
    out.CloseElement();
    return saved != 0;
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
    CZEXmlTextWriter out(parent.GetDepth() + 1);
    out.OpenElement(arrayName);
    out.IntAttribute("Count", pool ? pool->GetCount() : 0);
    bool written = true;
    for (int i = 0; written && pool && i < pool->GetCount(); ++i) {
        CZEMediaData* media = pool->GetAt(i);
        if (!media) {
            written = false;
            break;
        }
        out.OpenElement(itemName);
        written = WriteClip(out, parent, media);
        out.CloseElement();
    }
    out.CloseElement();
    m_savedTexts.clear();
    // A section not written whole is not linked: the save fails.
    return written && parent.InsertPrintedChild(arrayName, out.TakeParts()) ? 1 : 0;
}

int CZEMediaDlg::LoadMediaFileItem(CZEProjElement& clip, int length, int& index)
{
    index = -1;
    CVXWString path = clip.GetWideTextAttribute("Path");
    if (path.IsEmpty() || !ResolveStoredPath(clip, path))
        return 3;
    if (!QFileInfo(QString::fromUtf16(path.GetString())).isFile())
        return 3;
    CZEMediaData* media = m_pClipMgr->LoadMediaFile(path.GetString(), length, -1);
    if (!media) {
        // A file that is there but cannot be opened: the track's clips of it
        // would be lost, so the project does not open as if it were whole.
        VXI_LogOut(EVX_LOG_WARNING, "CZEMediaDlg: the media file %s cannot be opened", ZE_ToUtf8(path).c_str());
        m_strUnreadMedia = path;
        return 3;
    }
    index = m_pClipMgr->GetNormalPool()->IndexOf(media);
    QueueThumb(media);
    return 0;
}

bool CZEMediaDlg::ResolveStoredPath(CZEProjElement& element, CVXWString& path) const
{
    if (CZEProjElementOwner* document = element.GetOwner()) {
        // The document's own rule, the one its media check used: a package
        // project names its copies inside the package's media folder.
        CVXWString resolved;
        if (!document->ResolveStoredPath(1, path, resolved))
            return false;
        path = resolved;
    } else if (!m_strMediaFolder.IsEmpty()) {
        CVXWString full = m_strMediaFolder;
        full += u"/";
        full += path;
        path = full;
    }
    return true;
}

void CZEMediaDlg::ReadUnitValues(CZEMediaData* media, CZEProjElement& descriptor, bool newer)
{
    CVXInterface* engine = m_pClipMgr ? m_pClipMgr->Engine() : nullptr;
    const std::unique_ptr<CZEEIFClipUnit> wrapper{
        engine && media ? ZE_NewClipUnitOf(engine, media->GetProducer(nullptr)) : nullptr};
    if (!wrapper)
        return;
    // Files written before the descriptors carried the values hold none:
    // those units keep the values they were made with.
    int read = 0;
    if (auto* text = dynamic_cast<CZEEIFGPTextUnit*>(wrapper.get()))
        read = text->LoadXml(&descriptor, newer ? 1 : 0);
    else
        read = wrapper->LoadXml(&descriptor);
    if (!read)
        VXI_LogOut(EVX_LOG_INFO, "CZEMediaDlg: a unit of kind %d keeps its default values", media->GetKind());
    if (CVXIFObjUnit* unit = wrapper->GetUnit())
        unit->Refresh(1);
}

// Backgrounds (8) and, kept in the bin, shapes (9) of the media pool.
int CZEMediaDlg::LoadShapeUnitItem(CZEProjElement& item, int kind, int& index)
{
    index = -1;
    SUnitDesc desc;
    if (!ReadUnitDesc(item, desc))
        return 3;
    CVXWString title = desc.name;
    int params[1] = {-1};
    if (kind == 8)
        if (CZEExtraRegObjData* entry = FindBackground(desc.id, desc.id == 12 ? desc.thumb - 1568 : 1)) {
            title = entry->GetName();
            params[0] = entry->GetSubType();
        }
    CZEMediaData* media = m_pClipMgr->CreateNormalUnitData(kind, desc.id, params[0] == -1 ? nullptr : params,
                                                           desc.thumb, title.GetString(), 0, desc.length, -1);
    if (!media)
        return 3;
    ReadUnitValues(media, *desc.element, true);
    index = m_pClipMgr->GetNormalPool()->IndexOf(media);
    QueueThumb(media);
    return 0;
}

int CZEMediaDlg::LoadUnitFileItem(CZEProjElement& item, int& index)
{
    index = -1;
    SUnitDesc desc;
    if (!ReadUnitDesc(item, desc))
        return 3;
    CVXWString path = desc.element->GetWideTextAttribute("Path");
    if (!path.IsEmpty() &&
        (!ResolveStoredPath(*desc.element, path) || !QFileInfo(QString::fromUtf16(path.GetString())).isFile()))
        return 3;
    CZEMediaData* media = m_pClipMgr->LoadUnitFile(path.GetString(), desc.length, -1);
    if (!media) {
        if (!path.IsEmpty())
            m_strUnreadMedia = path;
        return 3;
    }
    ReadUnitValues(media, *desc.element, true);
    index = m_pClipMgr->GetNormalPool()->IndexOf(media);
    QueueThumb(media);
    return 0;
}

// Texts (12) and pictures (13) kept in the bin.
int CZEMediaDlg::LoadUnitItem(CZEProjElement& item, int kind, int& index)
{
    index = -1;
    SUnitDesc desc;
    if (!ReadUnitDesc(item, desc))
        return 3;
    const CVXWString title = kind == 12 ? TextTitle(desc.name) : desc.name;
    CZEMediaData* media =
        m_pClipMgr->CreateNormalUnitData(kind, 0, nullptr, -1, title.GetString(), 0, desc.length, -1);
    if (!media)
        return 3;
    ReadUnitValues(media, *desc.element, true);
    index = m_pClipMgr->GetNormalPool()->IndexOf(media);
    QueueThumb(media);
    return 0;
}

int CZEMediaDlg::LoadOwnedTextUnit(CZEProjElement& item, bool newer, int& index)
{
    SUnitDesc desc;
    if (!ReadUnitDesc(item, desc))
        return 3;
    const CVXWString title = TextTitle(desc.name);
    CZEMediaData* media = m_pClipMgr->CreateOwnedUnitData(12, 0, -1, title.GetString(), desc.length, index);
    if (!media)
        return 3;
    ReadUnitValues(media, *desc.element, newer);
    return 0;
}

int CZEMediaDlg::LoadOwnedShapeUnit(CZEProjElement& item, int& index)
{
    SUnitDesc desc;
    if (!ReadUnitDesc(item, desc))
        return 3;
    CZEMediaData* media =
        m_pClipMgr->CreateOwnedUnitData(9, desc.id, desc.thumb, desc.name.GetString(), desc.length, index);
    if (!media)
        return 3;
    ReadUnitValues(media, *desc.element, true);
    return 0;
}

int CZEMediaDlg::LoadOwnedImageUnit(CZEProjElement& item, int& index)
{
    SUnitDesc desc;
    if (!ReadUnitDesc(item, desc))
        return 3;
    CZEMediaData* media = m_pClipMgr->CreateOwnedUnitData(13, 0, -1, desc.name.GetString(), desc.length, index);
    if (!media)
        return 3;
    ReadUnitValues(media, *desc.element, true);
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
    QueueThumb(media);
    return 0;
}

int CZEMediaDlg::LoadClipArr(CZEProjElement* element, ClipIndexMap& map)
{
    m_strUnreadMedia = CVXWString();
    if (!element)
        return 3;
    if (!m_pClipMgr)
        return 3;
    if (element->GetIntAttribute("Count") <= 0)
        return 0;
    std::unique_ptr<CZEProjElement> child = element->FirstChildElement();
    if (!child)
        return 0;
    // The pictures wait until every item is read (the loop pumps messages).
    HoldThumbs(true);
    const std::unique_ptr<CZEMediaDlg, void (*)(CZEMediaDlg*)> release{this,
                                                                       [](CZEMediaDlg* bin) { bin->HoldThumbs(false); }};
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
            // Text units of the old form become owned units, as the
            // timeline takes them.
            case 6: result = LoadOwnedTextUnit(*child, false, index); break;
            case 8:
            case 9: result = LoadShapeUnitItem(*child, type, index); break;
            case 11: result = LoadUnitFileItem(*child, index); break;
            case 12:
            case 13: result = LoadUnitItem(*child, type, index); break;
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
    if (!element || !m_pClipMgr)
        return 3;
    if (element->GetIntAttribute("Count") <= 0)
        return 0;
    std::unique_ptr<CZEProjElement> child = element->FirstChildElement();
    if (!child)
        return 0;
    for (;;) {
        if (!child->IsNamed("CROwneUnit"))
            return 3;
        // The timeline names owned units by their position in this pool:
        // they are appended in the saved order.
        int index = -1, result = 0;
        switch (child->GetIntAttribute("Type")) {
        case 6:
        case 12: result = LoadOwnedTextUnit(*child, child->GetIntAttribute("Type") == 12, index); break;
        case 9: result = LoadOwnedShapeUnit(*child, index); break;
        case 13: result = LoadOwnedImageUnit(*child, index); break;
        default: break;
        }
        if (result)
            return result;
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
