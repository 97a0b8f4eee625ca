// CZEAppSettingStore: the program's settings store. Every value is addressed
// by a (section, key) pair of ZE_GetSettingTable; section 4 lives under the
// program's registry key, the others in the settings file "Option.dat" of the
// product's data folder, written through the document layer. Sets change
// memory only; Save, WriteRegistry and the frame's layout writes put values on
// disk. Without a document layer the file is neither read nor written (Save
// answers false) and the values keep their reset defaults in memory.
// Made by the environment, which owns it and the registry key it is given.
// UI thread only (no lock).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Registry.h"
#include "VXWString.h"
#include "ZESettingStore.h"

namespace tinyxml2 {
class XMLElement;
}

class CZEAppSettingStore final : public CZESettingStore {
public:
    // key: the open program key "SOFTWARE\Qor\QorVantel" (not owned), or null
    // when it could not be opened: registry values then take their defaults
    // and are never written. Reads the registry values.
    explicit CZEAppSettingStore(reg::HKEY key);
    CZEAppSettingStore(const CZEAppSettingStore&) = delete;
    CZEAppSettingStore& operator=(const CZEAppSettingStore&) = delete;
    ~CZEAppSettingStore() override;

    // Typed reads: the value of the pair when the store holds it with that
    // type; otherwise the output stays untouched.
    void GetValue(int section, int key, uint8_t& value) const override;
    void GetValue(int section, int key, CVXWString& value) const override;
    void GetValue(int section, int key, int32_t& value) const;
    void GetValue(int section, int key, double& value) const;
    void GetValue(int section, int key, std::vector<uint32_t>& colours) const;
    void GetValue(int section, int key, std::vector<CVXWString>& texts) const override;
    // Typed sets; a pair outside the table or of another type does nothing.
    // Sections 1-3 are handed to the engine as (section, key), section 7 as
    // (4, 16 + key).
    void SetValue(int section, int key, uint8_t value) override;
    void SetValue(int section, int key, int32_t value);
    void SetValue(int section, int key, double value);
    void SetValue(int section, int key, const CVXWString& value);
    void SetValue(int section, int key, const std::vector<uint32_t>& colours);
    void SetValue(int section, int key, const std::vector<CVXWString>& texts) override;

    // The export dialog's writes of sections 1-3: stored without the engine
    // hand-over (the engine gets the whole records at export start). Other
    // sections, pairs outside the table or of another type do nothing.
    void StoreExportValue(int section, int key, uint8_t value);
    void StoreExportValue(int section, int key, int32_t value);
    void StoreExportValue(int section, int key, double value);

    // Receives the engine hand-over of sets: (section, key, pointer to the
    // stored value: int32_t, uint8_t or double by the row's type).
    using ExportValueSink = std::function<void(int section, int key, const void* value)>;
    void SetExportValueSink(ExportValueSink sink) { m_sink = std::move(sink); }

    // Start-up: when not yet initialised, Load, else ResetAll; hands the
    // encoder, format and duration values to the engine; then marks the
    // store initialised so that saving and registry writes work.
    void StartUp();
    // Hands every engine value of sections 1-3 and 7 through the sink.
    void HandRecordsToEngine();
    bool IsInitialised() const { return m_bInitialised; }
    // Whether the main frame has handed the whole encoder, format and
    // duration records to the engine (it does so once per process).
    bool IsHandedToEngine() const { return m_bHandedToEngine; }
    void MarkHandedToEngine() { m_bHandedToEngine = true; }
    // The settings file (in the product's data folder unless set for tests).
    const CVXWString& GetFilePath() const { return m_path; }
    void SetFilePath(const CVXWString& path) { m_path = path; }

    // Reads the settings file: root "CBRANWEKS" with a version in range and at
    // least one child; false otherwise (values untouched).
    bool Load();
    // Writes the settings file; false when not initialised, without a
    // document layer or when writing failed (the old file stays).
    bool Save() override;
    void ReadRegistry();
    // Writes the section 4 values when initialised and the key is open.
    bool WriteRegistry();

    void ResetEncoders();
    void ResetFolders(int mode); // 0 all, 1 project folder and exit type, 2 the others
    // The seven durations (each handed to the engine, as a set is) and the
    // drop mode.
    void ResetDurations();
    void ResetSaveOptions();
    void ResetAll();

    // Program registry values beside the table (the frame's layout, "Backup",
    // "UpdateType"): a REG_DWORD value, fallback when there is no key, no
    // value or another type.
    uint32_t ReadDword(const VXWChar* name, uint32_t fallback) const;
    // True when both values exist as REG_DWORD and are positive (as int32);
    // else the fallbacks are left in place and false.
    bool ReadSize(const VXWChar* nameX, const VXWChar* nameY, int32_t& cx, int32_t& cy) const;
    bool WriteDword(const VXWChar* name, uint32_t value);
    // Whether the value exists as a REG_QWORD (its content unread).
    bool HasQword(const VXWChar* name) const;
    bool WriteQword(const VXWChar* name, uint64_t value);
    reg::HKEY GetKey() const { return m_key; }

private:
    void SaveHotKeys(tinyxml2::XMLElement& element) const;
    void LoadHotKeys(const tinyxml2::XMLElement& element);
    struct Value {
        double number = 0;
        CVXWString text;
        std::vector<uint32_t> colours;
        std::vector<CVXWString> texts;
    };

    // The value of the pair when its row has the type; null otherwise.
    const Value* Find(int section, int key, int type) const;
    Value* Find(int section, int key, int type);
    const Value* FindDuration(int section, int key) const;
    Value* FindDuration(int section, int key);
    void HandToEngine(size_t row);
    void ApplyReset(size_t row);
    void ReadElement(const tinyxml2::XMLElement& element);

    reg::HKEY m_key;
    CVXWString m_path;
    std::vector<Value> m_values; // one per table row
    bool m_bInitialised = false;
    bool m_bHandedToEngine = false;
    ExportValueSink m_sink;
};
