// CVXRContext: the root of every realised drawing object (device pens,
// brushes, fonts, images). Holds the realised handle, which its kind makes and
// frees, and owns a clone of the logical object it was made from plus an
// optional extension over that clone. Not copyable: one context owns its
// clone and handle. Owned by its unit; one thread at a time.
#pragma once

#include <cstdint>

#include "VXBase.h"
#include "VXDefs.h"

class CVXLogObject;

class VX_API CVXRContext : public CVXBase {
public:
    CVXRContext() = default;
    CVXRContext(const CVXRContext&) = delete;
    CVXRContext& operator=(const CVXRContext&) = delete;
    ~CVXRContext() override;

    virtual void* GetHandle();
    // Realises object; 1 on success.
    virtual int Create(CVXLogObject* object) = 0;

    CVXLogObject* GetLogObject() const { return m_pLogObject; }
    // The extension's hash code when there is one, else the logical object's,
    // else 0.
    uint32_t GetHashCode() const;
    // 1 when object's hash code equals the extension's or the logical object's.
    int IsEqual(const CVXLogObject& object) const;

protected:
    virtual void Delete();
    // Deletes the extension, then the logical object it refers to.
    virtual void DeleteLogObject();
    // Holds a clone of object in place of what was held.
    void SetLogObject(const CVXLogObject& object);

    void* m_hHandle = nullptr;
    CVXLogObject* m_pLogObject = nullptr;
    // Its base object is m_pLogObject.
    CVXLogObject* m_pExtLogObject = nullptr;
};
