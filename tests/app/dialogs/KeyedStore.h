// The program's key in the registry behind a settings store, registered
// while it lives, for what the notices store there ("UrgentTime",
// "WKLK_LTLayout").
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Registry.h"
#include "ZEAppSettingStore.h"
#include "ZESettingStore.h"

class KeyedStore {
public:
    KeyedStore()
    {
        reg::RegCreateKeyExW(reg::HKEY_CURRENT_USER, u"SOFTWARE\\Qor\\QorVantel", 0, reg::KEY_ALL_ACCESS, &m_key,
                             nullptr);
        m_store = std::make_unique<CZEAppSettingStore>(m_key);
        ZE_SetSettingStore(m_store.get());
    }
    ~KeyedStore()
    {
        ZE_SetSettingStore(nullptr);
        m_store.reset();
        reg::RegCloseKey(m_key);
    }
    CZEAppSettingStore& Store() { return *m_store; }
    // The value's type and its 8 bytes (type 0 when missing).
    std::pair<reg::DWORD, uint64_t> Read(const char16_t* name) const
    {
        reg::DWORD type = 0, size = 8;
        uint64_t value = 0;
        if (reg::RegQueryValueExW(m_key, name, nullptr, &type, reinterpret_cast<uint8_t*>(&value), &size) !=
            reg::ERROR_SUCCESS)
            return {0, 0};
        return {type, value};
    }
    void Remove(const char16_t* name) { reg::RegDeleteValueW(m_key, name); }
    void WriteDword(const char16_t* name, uint32_t value)
    {
        reg::RegSetValueExW(m_key, name, 0, reg::REG_DWORD, reinterpret_cast<const uint8_t*>(&value), 4);
    }

private:
    reg::HKEY m_key = nullptr;
    std::unique_ptr<CZEAppSettingStore> m_store;
};
