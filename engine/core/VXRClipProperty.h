// CVXRClipProperty: the engine's property bag over one framework property
// list, read and written by name with a type code ('i', 'f', 'db', 's', 'd',
// 'dl'). Reference counted (born with one reference for its maker); owns its
// list wrapper (the list itself lives while anything references it) and
// marks the list with itself as "clip_pro". User-interface thread.
#pragma once

#include <cstdint>
#include <memory>

#include "VXBase.h"

class CVXMIProperty;

class VX_API CVXRClipProperty : public CVXRBase {
public:
    // Type codes: two-letter codes hold the first letter in the high byte.
    static constexpr uint16_t kInt = 'i';
    static constexpr uint16_t kFloat = 'f';
    static constexpr uint16_t kDouble = ('d' << 8) | 'b';
    static constexpr uint16_t kText = 's';
    static constexpr uint16_t kData = 'd';
    static constexpr uint16_t kList = ('d' << 8) | 'l';
    static constexpr uint16_t kBool = 'b';

    // Over a new empty list.
    CVXRClipProperty();
    // Takes over the wrapper (null: a new empty list).
    explicit CVXRClipProperty(std::unique_ptr<CVXMIProperty> properties);

    // 1 when the value was written to out (and for 'd' its size to size).
    virtual int Get(const char* name, uint16_t type, void* out, int* size);
    virtual int Reserved1();
    // 1 when the value was stored.
    virtual int Set(const char* name, uint16_t type, const void* value);
    virtual int Reserved2();
    virtual void Delete(const char* name);
    virtual void Reserved3();

    CVXMIProperty* GetProperties() const { return m_pProperties.get(); }
    // Counts the Set and Delete calls made through this bag, so a reader
    // that remembers positions sees changes made by another holder.
    uint64_t GetChangeCount() const { return m_nChanges; }

protected:
    // Clears "clip_pro" before the list may outlive the bag.
    ~CVXRClipProperty() override;

private:
    std::unique_ptr<CVXMIProperty> m_pProperties;
    uint64_t m_nChanges = 0;
};
