// CVXRGPUnitAtt: an attribute set of a graphic object (fill or background
// brush, image) holding logical objects and realising them on demand through
// the cache of realised objects under its owner's key; equal sets share a
// hash code. Reference counted (born with one reference); owned by whoever
// holds a reference; used on the owner's rendering thread. Not copyable:
// Clone and CopyData copy.
#pragma once

#include <cstdint>

#include "VXBase.h"
#include "VXDefs.h"
#include "VXGCUnit.h"
#include "VXHash.h"

class CVXGPObject;
class CVXGPUnitLinker;
class CVXLogBrush;
class CVXLogImg;
class CVXLogObject;
class CVXXValue;
struct ST_SIZE;

// A set's hash text ("%d%d:" entries) taken into vx::HashBytes as it is
// appended: the same hash as the whole text's, without keeping the text
// (a title's load asks for several per run).
class CVXHashText {
public:
    void Append(const char* text, int n)
    {
        for (int i = 0; i < n; ++i)
            AppendChar(text[i]);
    }
    void AppendChar(char c)
    {
        m_nHash = m_nHash * 33u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    }
    // n in decimal, as snprintf("%d") writes it.
    void AppendInt(int32_t n) { m_nHash = vx::HashDecimal(int64_t(n), m_nHash); }
    uint32_t GetHash() const { return m_nHash; }

private:
    uint32_t m_nHash = vx::kHashSeed;
};

class VX_API CVXRGPUnitAtt : public CVXRBase {
public:
    // Gives a held reference back (for std::unique_ptr).
    struct Releaser {
        void operator()(CVXRBase* object) const
        {
            if (object)
                object->Release();
        }
    };

    CVXRGPUnitAtt(CVXGPObject* owner, int bgMode);
    CVXRGPUnitAtt(const CVXRGPUnitAtt&) = delete;
    CVXRGPUnitAtt& operator=(const CVXRGPUnitAtt&) = delete;

    // The hash the set would have after SetObject (type, object).
    virtual uint32_t MakeHashCode(int type, CVXLogObject* object);
    virtual int64_t GetDuration();
    virtual int SetCurFrame(int frame, float fps, int extra);
    // Parts 4 and 5: the brush; 7: the image; the set keeps ownership.
    virtual CVXLogObject* GetObject(int type);
    // Stores a clone; 0 for null or an unknown part.
    virtual int SetObject(int type, CVXLogObject* object);
    // The same, keeping hash, which must be MakeHashCode (type, object) taken
    // just before: the set then skips rebuilding its hash text on next use.
    int SetObjectWithHash(int type, CVXLogObject* object, uint32_t hash);
    // A clone (one reference, the caller's) with SetObject applied; null for
    // a null object.
    virtual CVXRGPUnitAtt* MakeAtt(int type, CVXLogObject* object);
    // A new set (one reference, the caller's) equal to this one, owned by
    // owner (this set's owner when null).
    virtual CVXRGPUnitAtt* Clone(CVXGPObject* owner);
    // Becomes a copy of other's parts; nothing for null or itself.
    virtual void CopyData(CVXRGPUnitAtt* other);
    virtual CVXGPUnitLinker* GetUnitLinker();

    int IsBGMode() const { return (m_nFlags & kBGMode) ? 1 : 0; }
    CVXGPObject* GetOwner() const { return m_pOwner; }
    uint32_t GetHashCode();

    int SetBrush(CVXLogBrush* brush);
    int SetImage(CVXLogImg* image);
    void DeleteBrush() { DeleteObject(reinterpret_cast<CVXLogObject**>(&m_pBrush)); }
    void DeleteImage();

    // Realised units, held for the owner; give each back with ReleaseGCUnit.
    CVXGCUnit* GetGCUnit(CVXLogObject* object);
    // With a value the object extends for, the extension is realised first.
    CVXGCUnit* GetGCUnit(CVXLogObject* object, CVXXValue* value);
    // Only the extension; null when the object takes none for value.
    CVXGCUnit* GetMeasureGCUnit(CVXLogObject* object, CVXXValue* value);
    // With a nonzero size a gradient spans it; null without brush.
    CVXGCBrush* GetGCBrush(ST_SIZE* size = nullptr);
    void ReleaseGCUnit(CVXGCUnit* unit);
    void ReleaseGCBrush(CVXGCUnit* unit) { ReleaseGCUnit(unit); }
    void ReleaseGCPen(CVXGCUnit* unit) { ReleaseGCUnit(unit); }
    // The image unit with one added reference; null without image.
    CVXGCImage* GetGCImage();
    void ReleaseGCImage(CVXGCImage* unit);

protected:
    static constexpr int32_t kBGMode = 0x01;

    ~CVXRGPUnitAtt() override;

    virtual void MakeHashCode();
    virtual void Delete();
    // Appends the entries the set would have after SetObject (type, object).
    virtual void GetMakeHashString(int type, CVXLogObject* object, CVXHashText& text);
    // Appends the set's own entries.
    virtual void GetMakeHashString(CVXHashText& text);

    // One entry "%d%d:" of (type, hash), or the empty entry "00:" for a null
    // pointer or a type outside 1-7.
    static void GetHashString(int type, const CVXLogObject* object, CVXHashText& text);
    static void GetHashString(int type, CVXGCUnit* unit, CVXHashText& text);
    void DeleteObject(CVXLogObject** slot);
    // Stores a clone of object in slot; 1 when it exists.
    int SetObject(CVXLogObject** slot, CVXLogObject* object);
    // Copies the flags, brush and image of other (hash recomputed on use).
    void CopyBase(CVXRGPUnitAtt* other);

    CVXGPObject* m_pOwner;
    int32_t m_nFlags;
    uint32_t m_nHashCode = 0;
    CVXLogBrush* m_pBrush = nullptr;
    CVXGCImage* m_pImage = nullptr;
};
