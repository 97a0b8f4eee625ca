/*
 * Keeps the program's settings in memory, one value for each row of the setting table, and moves
 * them between an XML file, the registry and the engine. The constructor fills in the registry
 * values; StartUp then loads the file, or resets everything when that fails, and hands the rows
 * with an engine counterpart to m_sink. Until StartUp has run, Save and WriteRegistry refuse to
 * write. The typed getters and setters look a row up by section, key and type and do nothing when
 * none fits. SetValue passes numbers on to the engine at once, while StoreExportValue and
 * ApplyReset change memory only.
 */
#include "ZEAppSettingStore.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include <QLocale>
#include <tinyxml2.h>

#include "VXExportSettings.h"
#include "VXLog.h"
#include "ZEProjDoc.h"
#include "ZEFileUtil.h"
#include "ZEHotKeyMgr.h"
#include "ZEPaths.h"
#include "ZEQtText.h"
#include "ZERegistry.h"
#include "ZESettingTable.h"

using namespace reg;

namespace {

// The sections of the engine's export records (video, audio, container).
bool IsEncoderSection(int section) { return section >= EVX_EXPORT_VIDEO && section <= EVX_EXPORT_FORMAT; }

// The language of the user's interface: Japanese 3, Korean 1, any other 2.
uint8_t InterfaceLanguage()
{
    switch (QLocale::system().language()) {
    case QLocale::Japanese: return 3;
    case QLocale::Korean: return 1;
    default: return 2;
    }
}

// A folder default of a registry text; the export and snapshot folders are
// created when missing.
CVXWString FolderDefault(EZE_SETTING_DEFAULT kind)
{
    CVXWString folder;
    switch (kind) {
    case ZE_DEFAULT_USERDATA: ZE_GetUserDataFolder(folder); break;
    case ZE_DEFAULT_VIDEOS: ZE_GetVideosFolder(folder); break;
    case ZE_DEFAULT_EXPORT:
    case ZE_DEFAULT_SNAPSHOT:
        // Without a user data folder nothing is appended or created; a bare "/Export" would point
        // at the root of the file system.
        if (ZE_GetUserDataFolder(folder)) {
            folder += kind == ZE_DEFAULT_EXPORT ? u"/Export" : u"/Snapshot";
            ZE_CreateFolderPath(folder.GetString());
        }
        break;
    default: break;
    }
    return folder;
}

// A missing attribute arrives as null and becomes an empty text.
CVXWString FromUtf8(const char* text) { return ZE_FromQString(QString::fromUtf8(text ? text : "")); }

// Numbers are written and read in the C locale whatever the user's locale.
std::string DoubleText(double value)
{
    char buffer[64];
    // Gives the shortest text that reads back as the same double, such as "1.5", and writes no
    // terminator, hence the string is built from two pointers.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A whole C-locale number; text, NaN, "0,5" and numbers beyond 32 bits
// count as missing.
bool ParseDouble(const char* text, double& value)
{
    if (!text)
        return false;
    // from_chars does not skip leading blanks itself.
    while (*text == ' ')
        ++text;
    const char* end = text + std::strlen(text);
    const auto result = std::from_chars(text, end, value);
    // Comparing with the end rejects trailing characters, so "12px" fails although 12 was parsed.
    // The range keeps later casts to int32_t defined. The value may already be overwritten when
    // the result is false, so callers must go by the result.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value) && value >= -2147483648.0 &&
           value <= 2147483647.0;
}

} // namespace

// m_values runs parallel to the setting table: the same index means the same row. Its size must
// stay as set here, since the setters work out a row's index from its address. Without a product
// data folder m_path stays empty, and Load and Save then fail.
CZEAppSettingStore::CZEAppSettingStore(HKEY key) : m_key(key), m_values(ZE_GetSettingTable().size())
{
    CVXWString folder;
    if (ZE_GetProductAppDataFolder(folder)) {
        m_path = folder;
        m_path += u"/Option.dat";
    }
    // Durations start at their reset values; every other value at 0 or empty.
    const auto table = ZE_GetSettingTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].section == 7)
            m_values[i].number = table[i].reset;
    ReadRegistry();
}

CZEAppSettingStore::~CZEAppSettingStore() = default;

const CZEAppSettingStore::Value* CZEAppSettingStore::Find(int section, int key, int type) const
{
    // A row of another type counts as not found, so a getter leaves its caller's value untouched
    // instead of converting.
    const int index = ZE_SettingRowIndex(section, key);
    if (index < 0 || ZE_GetSettingTable()[index].type != type)
        return nullptr;
    return &m_values[index];
}

CZEAppSettingStore::Value* CZEAppSettingStore::Find(int section, int key, int type)
{
    // The cast is allowed because this object is not const here, and it keeps the lookup rules in
    // one place.
    return const_cast<Value*>(std::as_const(*this).Find(section, key, type));
}

void CZEAppSettingStore::GetValue(int section, int key, uint8_t& value) const
{
    if (const Value* v = Find(section, key, ZE_SETTING_BYTE))
        value = uint8_t(v->number);
}

// The default durations are read and set as whole seconds or as seconds
// with a fraction whichever form a row keeps (the clip transitions' may
// hold 1.5 s); whole-second readers get the nearest whole second.
const CZEAppSettingStore::Value* CZEAppSettingStore::FindDuration(int section, int key) const
{
    if (section != 7)
        return nullptr;
    const Value* v = Find(section, key, ZE_SETTING_INT);
    return v ? v : Find(section, key, ZE_SETTING_DOUBLE);
}

CZEAppSettingStore::Value* CZEAppSettingStore::FindDuration(int section, int key)
{
    return const_cast<Value*>(std::as_const(*this).FindDuration(section, key));
}

void CZEAppSettingStore::GetValue(int section, int key, int32_t& value) const
{
    // The exact type is tried first. A duration kept with a fraction is rounded, 1.7 to 2; in the
    // default rounding mode halves go to the even neighbour, so 2.5 gives 2.
    if (const Value* v = Find(section, key, ZE_SETTING_INT))
        value = int32_t(v->number);
    else if (const Value* d = FindDuration(section, key))
        value = int32_t(std::lrint(d->number));
}

void CZEAppSettingStore::GetValue(int section, int key, double& value) const
{
    // The fallback serves durations kept as whole seconds, which already sit in a double and need
    // no conversion.
    if (const Value* v = Find(section, key, ZE_SETTING_DOUBLE))
        value = v->number;
    else if (const Value* d = FindDuration(section, key))
        value = d->number;
}

void CZEAppSettingStore::GetValue(int section, int key, CVXWString& value) const
{
    if (const Value* v = Find(section, key, ZE_SETTING_TEXT))
        value = v->text;
}

void CZEAppSettingStore::GetValue(int section, int key, std::vector<uint32_t>& colours) const
{
    if (const Value* v = Find(section, key, ZE_SETTING_COLOURS))
        colours = v->colours;
}

void CZEAppSettingStore::GetValue(int section, int key, std::vector<CVXWString>& texts) const
{
    if (const Value* v = Find(section, key, ZE_SETTING_TEXTS))
        texts = v->texts;
}

// Passes one row's current number to the engine in the type it expects. m_sink gets a pointer to a
// local variable, so the receiver must copy the value before it returns. An engine section of 0
// marks a row without a counterpart.
void CZEAppSettingStore::HandToEngine(size_t row)
{
    const SZE_SETTING_ROW& r = ZE_GetSettingTable()[row];
    if (!m_sink || !r.engineSection)
        return;
    const double number = m_values[row].number;
    // The row types are tested before section 7, so whole-second durations go out as they are and
    // only the fractional ones are rounded, 1.5 becoming 2.
    if (r.type == ZE_SETTING_BYTE) {
        const uint8_t value = uint8_t(number);
        m_sink(r.engineSection, r.engineKey, &value);
    } else if (r.type == ZE_SETTING_INT) {
        const int32_t value = int32_t(number);
        m_sink(r.engineSection, r.engineKey, &value);
    } else if (r.section == 7) {
        // The engine keeps its default durations in whole seconds.
        const int32_t value = int32_t(std::lrint(number));
        m_sink(r.engineSection, r.engineKey, &value);
    } else {
        // The engine reads its frame rate as a float.
        const float value = float(number);
        m_sink(r.engineSection, r.engineKey, &value);
    }
}

void CZEAppSettingStore::SetValue(int section, int key, uint8_t value)
{
    if (Value* v = Find(section, key, ZE_SETTING_BYTE)) {
        v->number = value;
        // The distance from the start of m_values is the row's index in the setting table.
        HandToEngine(size_t(v - m_values.data()));
    }
}

void CZEAppSettingStore::SetValue(int section, int key, int32_t value)
{
    // Durations come first so that a whole number also reaches a row kept with a fraction; a
    // search for the integer type alone would miss it.
    if (Value* v = FindDuration(section, key)) {
        v->number = value;
        HandToEngine(size_t(v - m_values.data()));
    } else if (Value* v = Find(section, key, ZE_SETTING_INT)) {
        v->number = value;
        HandToEngine(size_t(v - m_values.data()));
    }
}

void CZEAppSettingStore::SetValue(int section, int key, double value)
{
    // Only a whole-second duration takes this branch and is rounded, 3.7 being kept as 4. A
    // fractional one goes on to the plain double lookup and keeps its value.
    if (Value* v = FindDuration(section, key); v && ZE_GetSettingTable()[size_t(v - m_values.data())].type == ZE_SETTING_INT) {
        v->number = std::lrint(value);
        HandToEngine(size_t(v - m_values.data()));
    } else if (Value* v = Find(section, key, ZE_SETTING_DOUBLE)) {
        v->number = value;
        HandToEngine(size_t(v - m_values.data()));
    }
}

// Unlike SetValue, stores the value without calling HandToEngine, and ignores any section outside
// the encoder range. The two overloads below follow the same rule.
void CZEAppSettingStore::StoreExportValue(int section, int key, uint8_t value)
{
    if (IsEncoderSection(section))
        if (Value* v = Find(section, key, ZE_SETTING_BYTE))
            v->number = value;
}

void CZEAppSettingStore::StoreExportValue(int section, int key, int32_t value)
{
    if (IsEncoderSection(section))
        if (Value* v = Find(section, key, ZE_SETTING_INT))
            v->number = value;
}

void CZEAppSettingStore::StoreExportValue(int section, int key, double value)
{
    if (IsEncoderSection(section))
        if (Value* v = Find(section, key, ZE_SETTING_DOUBLE))
            v->number = value;
}

// Texts and lists are only stored; unlike the number setters, these make no call to the engine.
void CZEAppSettingStore::SetValue(int section, int key, const CVXWString& value)
{
    if (Value* v = Find(section, key, ZE_SETTING_TEXT))
        v->text = value;
}

void CZEAppSettingStore::SetValue(int section, int key, const std::vector<uint32_t>& colours)
{
    if (Value* v = Find(section, key, ZE_SETTING_COLOURS))
        v->colours = colours;
}

void CZEAppSettingStore::SetValue(int section, int key, const std::vector<CVXWString>& texts)
{
    if (Value* v = Find(section, key, ZE_SETTING_TEXTS))
        v->texts = texts;
}

void CZEAppSettingStore::StartUp()
{
    // A second call skips the loading, so the current values survive and are just handed to the
    // engine again.
    if (!m_bInitialised && !Load())
        ResetAll();
    HandRecordsToEngine();
    // Set last: while it is false WriteRegistry refuses, so a ResetAll during the first start
    // leaves the stored registry values alone and its ReadRegistry calls bring them back.
    m_bInitialised = true;
}

void CZEAppSettingStore::HandRecordsToEngine()
{
    const auto table = ZE_GetSettingTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (!(table[i].section == EVX_EXPORT_VIDEO && table[i].key == ZE_SETTING_QUALITY_PERCENT)) // not in the record
            HandToEngine(i);
}

// Several rows may share an element name, each taking its own attribute, so the loop goes on after
// a match. An element that no row names is ignored.
void CZEAppSettingStore::ReadElement(const tinyxml2::XMLElement& element)
{
    const auto table = ZE_GetSettingTable();
    for (size_t i = 0; i < table.size(); ++i) {
        const SZE_SETTING_ROW& r = table[i];
        if (!r.element || std::strcmp(r.element, element.Name()) != 0)
            continue;
        Value& v = m_values[i];
        if (r.type == ZE_SETTING_COLOURS) {
            // Comes before the colour count is tested, since the keys sit in the same element and
            // must load even when no colours are given.
            LoadHotKeys(element);
            // Refilled only when a nonzero count is given.
            if (element.IntAttribute(r.attribute, 0) == 0)
                continue;
            // The count only says whether to refill; the children present decide how many colours
            // there are.
            v.colours.clear();
            for (auto* c = element.FirstChildElement(r.child); c; c = c->NextSiblingElement(r.child))
                v.colours.push_back(c->UnsignedAttribute(r.childAttribute, 0));
        } else if (r.type == ZE_SETTING_TEXTS) {
            // Recent projects keep only entries that still exist.
            const bool mustExist = r.key == 4;
            // Cleared first, so an element without children leaves the list empty.
            v.texts.clear();
            for (auto* c = element.FirstChildElement(r.child); c; c = c->NextSiblingElement(r.child)) {
                const CVXWString text = FromUtf8(c->Attribute(r.childAttribute));
                if (!mustExist || ZE_FileExists(text.GetString()))
                    v.texts.push_back(text);
            }
        } else if (r.type == ZE_SETTING_TEXT) {
            v.text = FromUtf8(element.Attribute(r.attribute));
        } else {
            double number = 0;
            // Whole-number rows drop the fraction, so "2.9" becomes 2. When the text does not
            // parse, a row marked keepWhenMissing holds on to the value it had before loading, and
            // any other takes its own missing value.
            if (ParseDouble(element.Attribute(r.attribute), number))
                v.number = r.type == ZE_SETTING_DOUBLE ? number : double(int64_t(number));
            else if (!r.keepWhenMissing)
                v.number = r.missing;
            // A default duration below one second (the whole-second rows)
            // or of nothing would make empty clips.
            if (r.section == 7 && (r.type == ZE_SETTING_DOUBLE ? !(v.number > 0) : v.number < 1))
                v.number = r.reset;
        }
    }
}

// The shortcut keys live in the shortcut manager; the settings file keeps
// them beside the colours, one row per entry.
void CZEAppSettingStore::SaveHotKeys(tinyxml2::XMLElement& element) const
{
    const CZEHotKeyMgr* keys = ZE_GetHotKeyMgr();
    if (!keys)
        return;
    element.SetAttribute("HkeyNum", int(keys->m_rows.size()));
    for (const SZE_HKEY_DATA& row : keys->m_rows) {
        tinyxml2::XMLElement* child = element.InsertNewChildElement("CRSetOptionHkey");
        child->SetAttribute("ID", unsigned(row.nOper));
        child->SetAttribute("Value", unsigned(row.nKey));
    }
}

void CZEAppSettingStore::LoadHotKeys(const tinyxml2::XMLElement& element)
{
    CZEHotKeyMgr* keys = ZE_GetHotKeyMgr();
    // A file without keys leaves the current ones in place instead of clearing them.
    if (!keys || element.IntAttribute("HkeyNum", 0) == 0)
        return;
    for (auto* c = element.FirstChildElement("CRSetOptionHkey"); c; c = c->NextSiblingElement("CRSetOptionHkey")) {
        unsigned id = 0, value = 0;
        // An entry lacking either number is skipped as a whole, so no shortcut is set from the
        // initial 0.
        if (c->QueryUnsignedAttribute("ID", &id) != tinyxml2::XML_SUCCESS ||
            c->QueryUnsignedAttribute("Value", &value) != tinyxml2::XML_SUCCESS)
            continue;
        // Ids no entry has are ignored.
        for (SZE_HKEY_DATA& row : keys->m_rows)
            if (unsigned(row.nOper) == id)
                row.nKey = int(value);
    }
    // Called after the last change to the rows, just as ResetAll does after loading the default
    // keys.
    keys->BuildCommandMap();
}

bool CZEAppSettingStore::Load()
{
    auto doc = std::make_unique<CZESettingDoc>();
    if (!doc || m_path.IsEmpty() || !doc->LoadFile(m_path.GetString()))
        return false;
    const tinyxml2::XMLElement* root = doc->GetRoot();
    // A root without elements counts as a failed load, so StartUp resets the settings instead of
    // running on unset values.
    if (!root || !root->FirstChildElement())
        return false;
    for (auto* element = root->FirstChildElement(); element; element = element->NextSiblingElement())
        ReadElement(*element);
    return true;
}

bool CZEAppSettingStore::Save()
{
    // Before StartUp has finished, the values may still be the constructor's, and writing them
    // would replace the user's file.
    if (!m_bInitialised)
        return false;
    auto doc = std::make_unique<CZESettingDoc>();
    if (!doc || m_path.IsEmpty() || !doc->NewDocument() || !doc->GetRoot())
        return false;
    tinyxml2::XMLElement* root = doc->GetRoot();
    tinyxml2::XMLElement* element = nullptr;
    const auto table = ZE_GetSettingTable();
    for (size_t i = 0; i < table.size(); ++i) {
        const SZE_SETTING_ROW& r = table[i];
        if (!r.element)
            continue;
        // Opens a new element whenever the name differs from the previous row's, so rows of one
        // element must be neighbours in the table. A second element of the same name could, when
        // read, set rows whose attributes it lacks to their missing values.
        if (!element || std::strcmp(element->Name(), r.element) != 0)
            element = root->InsertNewChildElement(r.element);
        const Value& v = m_values[i];
        if (r.type == ZE_SETTING_COLOURS) {
            // A count of 0 makes ReadElement keep the colours it already has.
            element->SetAttribute(r.attribute, int(v.colours.size()));
            for (uint32_t colour : v.colours)
                element->InsertNewChildElement(r.child)->SetAttribute(r.childAttribute, colour);
            SaveHotKeys(*element);
        } else if (r.type == ZE_SETTING_TEXTS) {
            for (const CVXWString& text : v.texts)
                element->InsertNewChildElement(r.child)->SetAttribute(r.childAttribute, ZE_ToUtf8(text).c_str());
        } else if (r.type == ZE_SETTING_TEXT) {
            element->SetAttribute(r.attribute, ZE_ToUtf8(v.text).c_str());
        } else if (r.type == ZE_SETTING_DOUBLE) {
            // Written through DoubleText so that ParseDouble reads the same number back, whatever
            // the locale.
            element->SetAttribute(r.attribute, DoubleText(v.number).c_str());
        } else {
            element->SetAttribute(r.attribute, int(v.number));
        }
    }
    if (doc->SaveFile(m_path.GetString()))
        return true;
    VXI_LogOut(EVX_LOG_WARNING, "CZEAppSettingStore::Save: the settings file could not be written");
    return false;
}

// Overwrites the value of every row that has a registry name, which drops changes not yet written
// by WriteRegistry. It runs in the constructor and again inside the resets.
void CZEAppSettingStore::ReadRegistry()
{
    const auto table = ZE_GetSettingTable();
    for (size_t i = 0; i < table.size(); ++i) {
        const SZE_SETTING_ROW& r = table[i];
        if (!r.registryName)
            continue;
        Value& v = m_values[i];
        if (r.type == ZE_SETTING_TEXT) {
            ZE_RegQueryStringValue(m_key, v.text, r.registryName);
            if (v.text.IsEmpty())
                v.text = FolderDefault(r.resetKind);
            continue;
        }
        // A missing value or one of another type takes the default; the
        // language 0 counts as missing.
        const uint32_t fallback = r.resetKind == ZE_DEFAULT_LANGUAGE ? 0 : uint32_t(r.reset);
        uint32_t number = ZE_RegQueryDwordValue(m_key, r.registryName, fallback);
        if (r.resetKind == ZE_DEFAULT_LANGUAGE && number == 0)
            number = InterfaceLanguage();
        // The stored bits are taken as signed, so 0xFFFFFFFF reads as -1; byte rows keep the low 8
        // bits, 257 giving 1.
        v.number = r.type == ZE_SETTING_BYTE ? double(uint8_t(number)) : double(int32_t(number));
    }
}

bool CZEAppSettingStore::WriteRegistry()
{
    if (!m_bInitialised || !m_key)
        return false;
    // Failures are collected, so one value that cannot be written does not stop the others.
    bool ok = true;
    const auto table = ZE_GetSettingTable();
    for (size_t i = 0; i < table.size(); ++i) {
        const SZE_SETTING_ROW& r = table[i];
        if (!r.registryName)
            continue;
        const Value& v = m_values[i];
        if (r.type == ZE_SETTING_TEXT) {
            // The registry wants the size in bytes with the terminator included: "abc" takes (3 +
            // 1) * 2 = 8.
            const DWORD size = DWORD((v.text.GetLength() + 1) * sizeof(char16_t));
            ok &= RegSetValueExW(m_key, r.registryName, 0, REG_SZ,
                                 reinterpret_cast<const uint8_t*>(v.text.GetString()), size) == ERROR_SUCCESS;
        } else {
            // The step through int64_t is needed for negative numbers, whose direct conversion
            // from double to uint32_t is undefined. -1 becomes 0xFFFFFFFF, which ReadRegistry
            // turns back into -1.
            ok &= WriteDword(r.registryName, uint32_t(int64_t(v.number)));
        }
    }
    return ok;
}

// Changes only the value in memory; a caller that wants the engine to follow calls HandToEngine
// afterwards, as ResetDurations does. A reset kind without a case of its own is taken as a folder.
void CZEAppSettingStore::ApplyReset(size_t row)
{
    const SZE_SETTING_ROW& r = ZE_GetSettingTable()[row];
    Value& v = m_values[row];
    switch (r.resetKind) {
    case ZE_DEFAULT_NONE: break;
    case ZE_DEFAULT_COLOURS: {
        const auto colours = ZE_DefaultUserColours();
        v.colours.assign(colours.begin(), colours.end());
        break;
    }
    case ZE_DEFAULT_ENGINE: v.number = 0; break; // the engine's project values, handed over by the frame
    case ZE_DEFAULT_LANGUAGE: v.number = InterfaceLanguage(); break;
    case ZE_DEFAULT_VALUE:
        if (r.type == ZE_SETTING_TEXT)
            v.text = r.resetText ? r.resetText : u"";
        else
            v.number = r.reset;
        break;
    default: v.text = FolderDefault(r.resetKind); break;
    }
}

void CZEAppSettingStore::ResetEncoders()
{
    const auto table = ZE_GetSettingTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (IsEncoderSection(table[i].section))
            ApplyReset(i);
}

void CZEAppSettingStore::ResetFolders(int mode)
{
    if (!m_key)
        return;
    // (key, modes that reset it): 1 = modes 0 and 1, 2 = modes 0 and 2, 0 = mode 0 only.
    static constexpr struct {
        int key;
        int group;
    } kFolders[] = {{1, 1}, {8, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {7, 2}, {6, 0}, {9, 0}};
    // Mode 1 resets keys 1 and 8, mode 2 resets keys 2, 3, 4, 5 and 7, and mode 0 all nine. Each
    // key must have a row in the table, since an index of -1 would turn into a huge one.
    for (const auto& f : kFolders)
        if (mode == 0 || mode == f.group)
            ApplyReset(size_t(ZE_SettingRowIndex(4, f.key)));
    // Writes all rows with a registry name, not just the folders reset above, so pending changes
    // to the others are stored too.
    WriteRegistry();
}

void CZEAppSettingStore::ResetDurations()
{
    const auto table = ZE_GetSettingTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].section == 7) {
            ApplyReset(i);
            HandToEngine(i);
        }
    // This row lies in section 5, so the loop above does not reach it.
    m_values[size_t(ZE_SettingRowIndex(5, 8))].number = 0;
}

void CZEAppSettingStore::ResetSaveOptions()
{
    ResetFolders(2);
    ReadRegistry();
    // Follows ReadRegistry, which would overwrite the reset value of any row that has a registry
    // name.
    for (auto [section, key] : {std::pair{5, 3}, {5, 2}, {5, 9}, {5, 10}, {6, 0}, {6, 1}})
        ApplyReset(size_t(ZE_SettingRowIndex(section, key)));
}

// The folder resets with mode 1 here and mode 2 in ResetSaveOptions together cover keys 1 to 5, 7
// and 8; keys 6 and 9 are reset by mode 0 alone and so keep their stored values.
void CZEAppSettingStore::ResetAll()
{
    ResetEncoders();
    ResetFolders(1);
    ReadRegistry();
    for (auto [section, key] : {std::pair{5, 1}, {5, 7}, {5, 6}})
        ApplyReset(size_t(ZE_SettingRowIndex(section, key)));
    ResetDurations();
    ResetSaveOptions();
    ApplyReset(size_t(ZE_SettingRowIndex(5, 0)));
    if (CZEHotKeyMgr* keys = ZE_GetHotKeyMgr()) {
        keys->LoadDefaultKeys();
        keys->BuildCommandMap();
    }
}

uint32_t CZEAppSettingStore::ReadDword(const VXWChar* name, uint32_t fallback) const
{
    return ZE_RegQueryDwordValue(m_key, name, fallback);
}

bool CZEAppSettingStore::ReadSize(const VXWChar* nameX, const VXWChar* nameY, int32_t& cx, int32_t& cy) const
{
    // A missing value reads as 0 and fails the test below, as does one with the top bit set:
    // 0xFFFFFF38 reads as -200. cx and cy are written only once both have passed, so the caller's
    // defaults survive a half-stored size.
    const int32_t x = int32_t(ZE_RegQueryDwordValue(m_key, nameX, 0));
    const int32_t y = int32_t(ZE_RegQueryDwordValue(m_key, nameY, 0));
    if (x <= 0 || y <= 0)
        return false;
    cx = x;
    cy = y;
    return true;
}

bool CZEAppSettingStore::WriteDword(const VXWChar* name, uint32_t value)
{
    // The key is tested first, so without one nothing is written and the result is false.
    return m_key && RegSetValueExW(m_key, name, 0, REG_DWORD, reinterpret_cast<const uint8_t*>(&value),
                                   sizeof value) == ERROR_SUCCESS;
}

bool CZEAppSettingStore::HasQword(const VXWChar* name) const
{
    reg::DWORD type = 0, size = 0;
    // Asks without a data buffer, so just the type and size come back; a value of this name but
    // another type gives false.
    return m_key && RegQueryValueExW(m_key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
           type == REG_QWORD;
}

bool CZEAppSettingStore::WriteQword(const VXWChar* name, uint64_t value)
{
    return m_key && RegSetValueExW(m_key, name, 0, REG_QWORD, reinterpret_cast<const uint8_t*>(&value),
                                   sizeof value) == ERROR_SUCCESS;
}
