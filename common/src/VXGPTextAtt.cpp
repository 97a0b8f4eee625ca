/*
 * Lists attribute sets in a pool so that runs with the same style can share one. Sets are found by
 * hash code and shared through reference counts, while the listing itself holds no reference.
 * CreateStrAtt, AddStrAtt and MakeStrAtt hand out a set with a reference for the caller,
 * UpdateStrAtt exchanges it for a changed one, and ReleaseStrAtt gives it back and unlists it when
 * that reference was the last.
 */
#include "VXGPTextAtt.h"

#include <memory>
#include <new>

#include "VXGPUnitPicker.h"
#include "VXLogObject.h"
#include "VXRGPStrAtt.h"

CVXGPTextAtt::CVXGPTextAtt(CVXGPObject* owner) : CVXGPObjAtt(owner, ST_FPOINT{0.0f, 0.0f}, CVXFSize(1.0f, 1.0f)) {}

CVXLogObject* CVXGPTextAtt::GetObject(int type) { return type == 5 ? CVXGPObjAtt::GetObject(type) : nullptr; }

int CVXGPTextAtt::SetObject(int type, CVXLogObject* object) { return type == 5 ? CVXGPObjAtt::SetObject(type, object) : 0; }

// Takes over the base data and the alignment but no listed sets; those stay with the text whose
// runs use them.
void CVXGPTextAtt::CopyData(CVXGPObjAtt* other)
{
    if (!other)
        return;
    CVXGPObjAtt::CopyData(other);
    if (auto* text = dynamic_cast<CVXGPTextAtt*>(other))
        m_nAlign = text->m_nAlign;
}

int CVXGPTextAtt::LoadObjects(CVXIFGPObjUnitPicker* picker)
{
    if (picker) {
        std::unique_ptr<CVXLogObject> background(picker->GetCUnitObject(EVX_GPOBJ_CUNIT_BGBRUSH));
        if (background)
            SetObject(5, background.get());
    }
    return 1;
}

int CVXGPTextAtt::LoadPlacement(CVXIFGPObjUnitPicker* picker)
{
    if (!picker)
        return 0;
    CVXGPObjAtt::LoadPlacement(picker);
    if (auto* text = dynamic_cast<CVXIFGPTextUnitPicker*>(picker))
        m_nAlign = text->GeHorTextAlign();
    return m_nAlign;
}

int CVXGPTextAtt::FindInPool(const CVXRGPStrAtt* att) const
{
    for (int i = 0; i < m_pool.GetCount(); ++i)
        if (m_pool.GetAt(i) == att)
            return i;
    return -1;
}

CVXRGPStrAtt* CVXGPTextAtt::List(CVXRGPStrAtt* att)
{
    // The listing holds no reference, but CVXRObjPool::Add gives one back
    // when it cannot list: lend it an extra one so the caller's survives.
    const int before = m_pool.GetCount();
    att->AddRef();
    m_pool.Add(att);
    // A grown count means the set was listed, so the extra reference is given back here; otherwise
    // Add has done that already. A set that came in with one reference leaves with one either way.
    if (m_pool.GetCount() > before)
        att->Release();
    return att;
}

CVXRGPStrAtt* CVXGPTextAtt::NewStrAtt(CVXLogFont* font)
{
    auto* att = new (std::nothrow) CVXRGPStrAtt(GetOwner());
    if (att && !att->Create(font)) {
        att->Release();
        return nullptr;
    }
    return att;
}

CVXRGPStrAtt* CVXGPTextAtt::CreateStrAtt(CVXLogFont* font)
{
    CVXRGPStrAtt* att = font ? NewStrAtt(font) : nullptr;
    return att ? List(att) : nullptr;
}

CVXRGPStrAtt* CVXGPTextAtt::FindStrAtt(uint32_t hash)
{
    for (int i = 0; i < m_pool.GetCount(); ++i) {
        auto* att = static_cast<CVXRGPStrAtt*>(m_pool.GetAt(i));
        if (att->GetHashCode() == hash) {
            att->AddRef();
            return att;
        }
    }
    return nullptr;
}

// The caller keeps its own reference to att. What comes back is a separate one, to a listed set
// with the same hash or to a new copy.
CVXRGPStrAtt* CVXGPTextAtt::AddStrAtt(CVXRGPStrAtt* att)
{
    if (!att)
        return nullptr;
    if (CVXRGPStrAtt* pooled = FindStrAtt(att->GetHashCode()))
        return pooled;
    auto* copy = static_cast<CVXRGPStrAtt*>(att->Clone(GetOwner()));
    return copy ? List(copy) : nullptr;
}

void CVXGPTextAtt::ReleaseStrAtt(CVXRGPStrAtt** att)
{
    if (!att || !*att)
        return;
    const int index = FindInPool(*att);
    if (index >= 0) {
        // Unlisted before the last reference goes, or the pool would keep a pointer to a freed
        // set.
        if ((*att)->GetRef() <= 1)
            m_pool.TakeAt(index);
        (*att)->Release();
    }
    *att = nullptr;
}

// Uses up the caller's reference to att and returns the one to hold instead, which may be the same
// set. It tries in turn no change at all, a listed set with the new hash, a change in place, and a
// changed copy.
CVXRGPStrAtt* CVXGPTextAtt::UpdateStrAtt(CVXRGPStrAtt* att, int type, CVXLogObject* object)
{
    if (!att)
        return nullptr;
    const uint32_t wouldBe = att->MakeHashCode(type, object);
    if (wouldBe == att->GetHashCode())
        return att;
    if (CVXRGPStrAtt* pooled = FindStrAtt(wouldBe)) {
        ReleaseStrAtt(&att);
        return pooled;
    }
    // With a single reference no other run shows this set, so it can change where it is. With two
    // or more, that would restyle the other runs too.
    if (att->GetRef() < 2) {
        att->SetObjectWithHash(type, object, wouldBe);
        return att;
    }
    auto* changed = static_cast<CVXRGPStrAtt*>(att->MakeAtt(type, object));
    if (changed)
        List(changed);
    ReleaseStrAtt(&att);
    return changed;
}

// Kept apart from making the set so that LoadLines can hash once for many runs. The key only
// points to the parts and is good for as long as they live.
CVXGPTextAtt::StrAttKey CVXGPTextAtt::MakeStrAttKey(const CVXLogFont* font, const CVXLogObject* border,
                                                    const CVXLogObject* fill, const CVXLogObject* shadow)
{
    StrAttKey key;
    key.parts[0] = border;
    key.parts[1] = fill;
    key.parts[2] = shadow;
    key.hash = CVXRGPStrAtt::MakeCreateHashCode(font, key.parts);
    return key;
}

CVXRGPStrAtt* CVXGPTextAtt::MakeStrAtt(const CVXLogFont* font, const CVXLogObject* border, const CVXLogObject* fill,
                                      const CVXLogObject* shadow)
{
    return font ? MakeStrAtt(font, MakeStrAttKey(font, border, fill, shadow)) : nullptr;
}

// The font must be the one the key was hashed with, because a set found by the hash is returned
// without looking at the font again.
CVXRGPStrAtt* CVXGPTextAtt::MakeStrAtt(const CVXLogFont* font, const StrAttKey& key)
{
    if (!font)
        return nullptr;
    // A listed set with the hash is the one the updates would reach; one no
    // part changes is listed anew, as CreateStrAtt's is.
    const CVXLogObject* const* parts = key.parts;
    if (parts[0] || parts[1] || parts[2])
        if (CVXRGPStrAtt* pooled = FindStrAtt(key.hash))
            return pooled;
    // The set's setters copy what they are given and never change it.
    CVXRGPStrAtt* att = NewStrAtt(const_cast<CVXLogFont*>(font));
    if (!att)
        return nullptr;
    // Slots 0, 1 and 2 are types 2, 4 and 6, the order in which MakeStrAttKey fills them. A null
    // part leaves what Create has set.
    for (int i = 0; i < 3; ++i)
        if (parts[i])
            att->SetObject(i == 0 ? 2 : i == 1 ? 4 : 6, const_cast<CVXLogObject*>(parts[i]));
    return List(att);
}
