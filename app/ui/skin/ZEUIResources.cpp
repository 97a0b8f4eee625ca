/*
 * Loads the texts, menus, dialog templates and default thumbnails from the data folder and answers
 * requests for texts and MP3s by id. A new CZEUIResources makes itself current and puts its PNG
 * folder in use, remembering what it replaced so that its destructor can put it back.
 * ZE_GetResText and ZE_LoadMp3Resource ask the current instance and also run without one.
 */
#include "ZEUIResources.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_set>

#include <QDir>
#include <QFile>

#include "VXLog.h"
#include "ui/DialogTemplates.h"
#include "ui/Menu.h"
#include "VXPathFunc.h"
#include "VXString.h"
#include "ZESettingStore.h"
#include "ZEUIFont.h"

namespace {

constexpr int kThumbnailId = 680;
constexpr const char* kTemplateFile = "ZERes.rc";
constexpr gdi::COLORREF kThumbnailBackground = 0x1C1C1C;
constexpr gdi::SIZE kThumbnailSize {142, 80};
constexpr gdi::SIZE kSmallThumbnailSize {96, 54};

CZEUIResources* g_pInstance = nullptr;

// Missing ids are logged once each; texts are asked for on every paint.
std::mutex g_missingLock;
// Guarded by g_missingLock. An id stays in the set once added, also across a change of language.
std::unordered_set<int> g_missingIds;

QString PngFolder() { return QString::fromStdString(CZEUIResources::DataFolder()) + QStringLiteral("ZERes/png"); }

} // namespace

// A null path becomes an empty string, which LoadLanguageModule takes as a failure.
std::string CZEUIResources::DataFolder()
{
    CVXString path;
    VXI_GetDataPath(path, 1);
    return path.GetString() ? std::string(path.GetString()) : std::string();
}

std::string CZEUIResources::ModuleFileName(int language)
{
    const char* code = language == ZE_LANGUAGE_KOREAN ? "KOR" : language == ZE_LANGUAGE_JAPANESE ? "JPN" : "ENU";
    return std::string("ZERes") + code + ".txt";
}

CZEUIResources::CZEUIResources() : m_pngSource(PngFolder())
{
    m_previousInstance = g_pInstance;
    g_pInstance = this;
    m_previousPngSource = ZE_GetPngResourceSource();
    ZE_SetPngResourceSource(&m_pngSource);

    // If this fails, m_module stays null and FindText answers false for every id; the rest of the
    // set-up still runs.
    LoadLanguageModule(ZE_GetLanguageSetting());
    // One template file serves every language: the texts come from the module.
    ui::DialogTemplates::LoadFile(DataFolder() + kTemplateFile);
    // The menus of the same file, their "#id" texts from the language module.
    QFile menus(QString::fromStdString(DataFolder() + kTemplateFile));
    if (menus.open(QIODevice::ReadOnly))
        ui::LoadMenuTemplates(menus.readAll().toStdString());
    // Captures nothing and asks the current instance at the time of the call, so the menus are not
    // tied to this object and follow a later language change.
    ui::SetMenuStringSource([](int id) {
        const CVXWString text = ZE_GetResText(id);
        return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
    });
    const gdi::COLORREF background = kThumbnailBackground;
    // Comes after the PNG source is registered above, because the picture is asked for by number.
    m_thumbnail.LoadPngResourceSized(kThumbnailId, kThumbnailSize, &background, true, false);
    m_smallThumbnail.LoadPngResourceSized(kThumbnailId, kSmallThumbnailSize, &background, true, false);
    const std::string voice = DataFolder() + "ZEResAIVoice";
    if (QDir(QString::fromStdString(voice)).exists())
        m_voiceFolder = voice;
}

CZEUIResources::~CZEUIResources()
{
    // Put back only while this object is still the one in use, so that a source or an instance
    // installed later is left alone.
    if (ZE_GetPngResourceSource() == &m_pngSource)
        ZE_SetPngResourceSource(m_previousPngSource);
    if (g_pInstance == this)
        g_pInstance = m_previousInstance;
}

CZEUIResources* CZEUIResources::Get() { return g_pInstance; }

bool CZEUIResources::LoadLanguageModule(int language)
{
    const std::string folder = DataFolder();
    if (folder.empty())
        return false;
    // Loaded into a local first, so that a failure returns before any member is touched.
    auto module = CZELanguageModule::Load(folder + ModuleFileName(language));
    if (!module)
        return false;
    m_module = std::move(module); // the old module goes only now
    m_language = language;
    m_fontSizeBase = 0;
    return true;
}

const VXWChar* CZEUIResources::GetUIFontFace() const { return ZE_GetDefaultFaceName(); }

bool CZEUIResources::FindText(int id, CVXWString& text) const { return m_module && m_module->FindText(id, text); }

CVXWString ZE_GetResText(int id)
{
    CVXWString text;
    const CZEUIResources* resources = CZEUIResources::Get();
    if (resources && resources->FindText(id, text))
        return text;
    std::lock_guard<std::mutex> lock(g_missingLock);
    // insert().second is true just for the first miss of an id, so repeated paints log nothing
    // more. Texts that are found never take the lock.
    if (g_missingIds.insert(id).second)
        VXI_LogOut(EVX_LOG_WARNING, "text %d: missing from the language module%s", id,
                   resources ? "" : " (no resources loaded)");
    return text;
}

uint8_t* ZE_LoadMp3Resource(int id, uint32_t* length)
{
    if (length)
        *length = 0;
    const CZEUIResources* resources = CZEUIResources::Get();
    QStringList places;
    if (resources && !resources->GetVoiceFolder().empty())
        places << QString::fromStdString(resources->GetVoiceFolder());
    places << QString::fromStdString(CZEUIResources::DataFolder()) + QStringLiteral("ZERes/mp3");
    // The voice folder comes first. A file that cannot be opened sends the search on to the next
    // folder, but an empty one ends it with null.
    for (const QString& folder : places) {
        QFile file(folder + QStringLiteral("/%1.mp3").arg(id));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        if (bytes.isEmpty())
            break;
        // malloc rather than new, because the caller releases the block with free().
        auto* block = static_cast<uint8_t*>(std::malloc(size_t(bytes.size())));
        if (!block) {
            VXI_LogOut(EVX_LOG_ERROR, "ZE_LoadMp3Resource: no memory for %lld bytes", (long long)bytes.size());
            return nullptr;
        }
        std::memcpy(block, bytes.constData(), size_t(bytes.size()));
        if (length)
            *length = uint32_t(bytes.size());
        return block;
    }
    VXI_LogOut(EVX_LOG_WARNING, "ZE_LoadMp3Resource: no MP3 resource %d", id);
    return nullptr;
}
