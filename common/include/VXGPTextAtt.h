// CVXGPTextAtt: the object attribute of a rich text: background brush (part
// 5 of the unit attribute), horizontal alignment and the pool indexing the
// run attribute sets in use, so that equal sets are shared. The references
// belong to the holders (runs, caret record, callers); the release of a
// set's last reference takes it out of the pool. Owned by its CVXGPText and
// used on its thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGPObjAtt.h"
#include "VXRObjPool.h"

class CVXLogFont;
class CVXRGPStrAtt;

class VX_API CVXGPTextAtt : public CVXGPObjAtt {
public:
    // Offset (0, 0), scale (1, 1), free position, left aligned.
    explicit CVXGPTextAtt(CVXGPObject* owner);

    // Only part 5, the background.
    CVXLogObject* GetObject(int type) override;
    int SetObject(int type, CVXLogObject* object) override;
    // The background and the alignment.
    void CopyData(CVXGPObjAtt* other) override;
    // A text takes only its position type from a picker.
    int HasPlacement() override { return 0; }
    // The background, when the picker gives one; always 1.
    int LoadObjects(CVXIFGPObjUnitPicker* picker) override;
    // The position type, then the alignment, which it answers.
    int LoadPlacement(CVXIFGPObjUnitPicker* picker) override;

    // The pool. Each answer carries one reference for the caller.
    // A new set made from font and listed; null on failure.
    CVXRGPStrAtt* CreateStrAtt(CVXLogFont* font);
    // A listed set with att's hash, or a clone of att (owned by this
    // attribute's owner) listed anew; null for null.
    CVXRGPStrAtt* AddStrAtt(CVXRGPStrAtt* att);
    // The first listed set with that hash, or null.
    CVXRGPStrAtt* FindStrAtt(uint32_t hash);
    // Gives one reference back, unlisting the set at its last; clears *att.
    void ReleaseStrAtt(CVXRGPStrAtt** att);
    // Takes the caller's reference on att and answers one on the set with
    // the part changed: att itself, a listed equal set, or a new one.
    CVXRGPStrAtt* UpdateStrAtt(CVXRGPStrAtt* att, int type, CVXLogObject* object);
    // The set CreateStrAtt (font) and then UpdateStrAtt with each non-null
    // part of border (2), fill (4) and shadow (6) would answer, hashed once
    // instead of at every step (a title's open makes one per run). One
    // reference for the caller; null without font. The parts are copied, so
    // they may be lent by a picker.
    CVXRGPStrAtt* MakeStrAtt(const CVXLogFont* font, const CVXLogObject* border, const CVXLogObject* fill,
                             const CVXLogObject* shadow);
    // What MakeStrAtt looks a set up by and makes it from: the hash of the
    // set the parts give, and the parts it takes (border, fill, shadow; one
    // not of its kind, or equal to what a new set starts with, cleared). A
    // caller meeting the same parts again keeps the key instead of hashing.
    struct StrAttKey {
        uint32_t hash = 0;
        const CVXLogObject* parts[3] = {};
    };
    static StrAttKey MakeStrAttKey(const CVXLogFont* font, const CVXLogObject* border, const CVXLogObject* fill,
                                   const CVXLogObject* shadow);
    // MakeStrAtt with the key MakeStrAttKey gave for font and the parts.
    CVXRGPStrAtt* MakeStrAtt(const CVXLogFont* font, const StrAttKey& key);
    int GetPoolCount() const { return m_pool.GetCount(); }

    int32_t m_nAlign = 0;

private:
    int FindInPool(const CVXRGPStrAtt* att) const;
    // A set made from font, not listed (one reference, the caller's); null
    // on failure.
    CVXRGPStrAtt* NewStrAtt(CVXLogFont* font);
    // Lists att (one reference, the caller's) and answers it.
    CVXRGPStrAtt* List(CVXRGPStrAtt* att);

    CVXRObjPool m_pool;
};
