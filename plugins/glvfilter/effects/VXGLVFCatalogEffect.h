// CVXGLVFCatalogEffect: the one effect class of the catalogue. Its row says
// everything a class is: type id, source, uniforms and their store slots,
// pictures, per-frame form and hook; the specified class names are the
// distinct types CVXGLVFRowEffect<type id> (VXGLVFCatalogEffects.h).
// Built on the consumer thread by its service on the service's store, then
// owned by the frame and the chain node (GL calls with the context current,
// under the manager mutex). Neither copyable nor movable: the uniform table
// entries point into the object.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "VXGLVFCatalogDerived.h"
#include "VXGLVFCatalogIdentity.h"
#include "VXGLVFCatalogRow.h"
#include "VXGLVFEffect.h"

class CVXGLVFXTexture;
class CVXImage;
struct VXMatrix4;

// One argument of a constructor with arguments, in binding order.
struct STVXGLVF_ARG {
    STVXGLVF_ARG(int32_t v)
        : kind(EVXGLVF_U_INT)
    {
        i = v;
    }
    STVXGLVF_ARG(float v)
        : kind(EVXGLVF_U_FLOAT)
    {
        f[0] = v;
    }
    STVXGLVF_ARG(const STVXGLVF_VERTEX& v)
        : kind(EVXGLVF_U_VEC2)
    {
        f[0] = v.x, f[1] = v.y;
    }
    STVXGLVF_ARG(const STVXGLVF_VERTEX4& v)
        : kind(EVXGLVF_U_VEC4)
    {
        f[0] = v.x, f[1] = v.y, f[2] = v.z, f[3] = v.w;
    }
    EVXGLVF_UNIFORM kind;
    int32_t i = 0;
    float f[4] = {};
};

class CVXGLVFCatalogEffect : public CVXGLVFEffect {
public:
    // On the service's store (never null for a bound class); a class without
    // a store (the overlay) passes null.
    CVXGLVFCatalogEffect(const STVXGLVF_EFFECT_ROW& row, CVXGLVFEFParam* param);
    // The constructor with arguments: takes the values in binding order, sets
    // the row's flag word and binds.
    CVXGLVFCatalogEffect(
        const STVXGLVF_EFFECT_ROW& row, CVXGLVFEFParam* param, std::initializer_list<STVXGLVF_ARG> values);
    CVXGLVFCatalogEffect(const CVXGLVFCatalogEffect&) = delete;
    CVXGLVFCatalogEffect& operator=(const CVXGLVFCatalogEffect&) = delete;
    ~CVXGLVFCatalogEffect() override;

    const STVXGLVF_EFFECT_ROW& Row() const { return m_row; }

    int GetTypeId() const override { return m_row.typeId; }
    // 1 while the values leave the picture as it is and the class draws
    // through its pass-through source (VXGLVFCatalogIdentity.h), else 0.
    int GetVariant() const override;
    // The pass-through reads its input at its pixel; of the full sources
    // (many read around it) only the rows marked so answer 1.
    int ReadsAtItsPixel() const override { return m_row.pointReads || GetVariant() == 1 ? 1 : 0; }
    int GetAlphaHandling() const override { return m_row.alphaHandling; }
    int GetInputCount() const override { return m_row.inputs; }
    // The overlay has no values: its picture is its inputs'.
    uint64_t GetContentStamp() const override { return m_row.hook == EVXGLVF_HOOK_OVERLAY ? 1 : 0; }
    // Null (and one ERROR per type id) when the pack lacks the source, so
    // the chain never compiles another node's text under this key.
    const std::string* GetShaderSource(std::string& key) override;
    void SetGLState(CVXGLVFPhase* phase, int* unit) override;
    int RefreshParams() override;
    // Writes every value that has a slot into the store again.
    void PublishParams() override;
    void SetFrame(mlt_frame frame) override;
    // A class drawn in passes (the blur) puts them in its node's place.
    void InformAdded(CVXGLVFChain* chain, CVXGLVFNode* node) override;

    // A transition between tracks: its first input (the upper track) is
    // read as that track shows outside the transition, over its second (the
    // track below), so a picture with clear parts keeps the track below in
    // view. Set before the effect joins a chain.
    void ComposeFirstOverSecond() { m_bFirstOverSecond = true; }

    // Appends the uniform entries, sizes a fresh store to the row's counts and
    // writes every value that has a slot.
    virtual void BindUniforms();
    // The sampler entries the building service appends (the constructor
    // appends the others).
    void AppendServiceSamplers();

    // A value by its uniform name (or the row's name of a store-only value):
    // int and bool as int32, float, vectors as 2 to 4 floats; null when the
    // row has no such value.
    int32_t* Int(const char* name);
    const int32_t* Int(const char* name) const { return const_cast<CVXGLVFCatalogEffect*>(this)->Int(name); }
    // Value k of the row (ints as int32, others as floats), for callers that
    // walk the row; null for a sampler or k out of range.
    void* ValueAt(int k);
    float* Float(const char* name);
    // The same by the value's index in the row (a read resolved once, so
    // that frames compare no names); null for another kind or k out of range.
    int32_t* IntAt(int k);
    float* FloatAt(int k);
    float* VecAt(int k);
    const float* Float(const char* name) const { return const_cast<CVXGLVFCatalogEffect*>(this)->Float(name); }
    float* Vec(const char* name);
    // The picture id texture k shows for the current values.
    int PictureId(int k) const;
    // Texture k and the picture id it holds (null and -1 before the first
    // SetGLState).
    const CVXGLVFXTexture* GetTexture(int k) const;
    // The derived values as the last draw (or DeriveValues) left them.
    const float* DerivedValues() const { return m_derivedValues; }
    // Recomputes the derived values for an output of the given size (the
    // draw does this itself).
    void DeriveValues(const STVXGLVF_SIZE& output) override;
    int GetLoadedPicture(int k) const { return m_pictures[k] ? m_pictures[k]->loaded : -1; }
    // Places the picture (Transform): M x scale, translate, turn about the
    // placed centre, for an output of width x height.
    void ApplyTransform(VXMatrix4& model, float width, float height) const;

private:
    union Cell {
        int32_t i;
        float f[4];
    };
    // Made on the first SetGLState, kept with the object.
    struct Picture {
        std::unique_ptr<CVXGLVFXTexture> texture;
        std::unique_ptr<CVXImage> image;
        int loaded = -1; // the id the texture holds; the upload is skipped while it stays
    };

    int Find(const char* name) const;
    bool Has(int k) const;
    void AppendSamplers(EVXGLVF_STORE_AT who);
    void BindPicture(int k, int* unit);

    // Indexes of the per-frame fields, found on the first SetFrame (the
    // kept object's) rather than by name every frame.
    struct FrameFields {
        int time = -1, duration = -1, effectDuration = -1, barHeight = -1, speed = -1, showLast = -1;
    };
    void FindFrameFields();

    const STVXGLVF_EFFECT_ROW& m_row;
    std::unique_ptr<FrameFields> m_frameFields;
    // Small rows keep their values in the object (one allocation less per
    // frame); larger ones on the heap.
    static constexpr int kInlineValues = 8;
    Cell m_inline[kInlineValues] = {};
    std::unique_ptr<Cell[]> m_heap;
    Cell* m_values;
    int32_t m_units[2] = {};
    std::unique_ptr<Picture> m_pictures[2];
    // Values derived from the named ones once per draw (SetGLState), bound
    // as the float array "u_derived"; null for most classes.
    const STVXGLVF_DERIVED_ROW* m_derived;
    // The pass-through of a class whose values can leave the picture; null
    // for most classes.
    const STVXGLVF_IDENTITY_ROW* m_identity;
    float m_derivedValues[kVXGLVFMaxDerived] = {};
    bool m_bFirstOverSecond = false;
};
