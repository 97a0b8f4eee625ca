// CVXGPEffectDonor: holds the four draw effects of the graphics device, in
// the order of EVX_DRAW_EFFECT. Owned by CVXGraphic, which loads them inside
// its context; the destructor frees them inside that context too. The thread
// holding the graphics context.
#pragma once

#include <memory>

#include "VXDefs.h"
#include "VXGraphic.h"

class CVXGLEffect;

class VX_API CVXGPEffectDonor {
public:
    explicit CVXGPEffectDonor(CVXGraphic* graphic);
    CVXGPEffectDonor(const CVXGPEffectDonor&) = delete;
    CVXGPEffectDonor& operator=(const CVXGPEffectDonor&) = delete;
    ~CVXGPEffectDonor();

    // "draw/" + the file name of effect index in the shader pack.
    static const char* GetPath(int index);

    // Builds effect index from an effect file; false (the slot stays empty)
    // when it does not load.
    bool Load(int index, const char* text, int length);
    // Null for an empty slot or an index outside 0-3.
    CVXGLEffect* Get(int index) const;

private:
    CVXGraphic* m_pGraphic;
    std::unique_ptr<CVXGLEffect> m_pEffects[EVX_DRAW_EFFECT_COUNT];
};
