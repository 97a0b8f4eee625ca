// CVXGLVFEFData: a built chain cached on the converter service (data property
// "VXGLVF_OBJ_EFData", deleted with VXGLVF_DeleteInContext), with the
// description of the effect graph it was built for and the records that let
// later frames refresh it: each service's effect node and each input's image
// record. Owns the chain and the image records; the chain owns the effects.
// Rendering consumer thread, under the manager mutex.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <framework/mlt_types.h>

#include "VXDefs.h"

class CVXGLVFChain;
class CVXGLVFEffect;
class CVXGLVFImgData;

class VX_API CVXGLVFEFData {
public:
    // (service, producer) of an effect node.
    using EffectKey = std::pair<mlt_properties, mlt_properties>;
    // (producer cut parent, frame order) of an input.
    using ImageKey = std::pair<mlt_properties, int32_t>;

    CVXGLVFEFData(std::string description, std::unique_ptr<CVXGLVFChain> chain);
    CVXGLVFEFData(const CVXGLVFEFData&) = delete;
    CVXGLVFEFData& operator=(const CVXGLVFEFData&) = delete;
    // Image records first (their inputs belong to the chain), then the chain.
    virtual ~CVXGLVFEFData();

    const std::string& GetDescription() const { return m_strDescription; }
    CVXGLVFChain* GetChain() const { return m_pChain.get(); }

    void SetEffect(const EffectKey& key, CVXGLVFEffect* effect) { m_effects[key] = effect; }
    CVXGLVFEffect* FindEffect(const EffectKey& key) const;
    // Takes ownership of record (a record already under key is deleted).
    void SetImage(const ImageKey& key, CVXGLVFImgData* record);
    CVXGLVFImgData* FindImage(const ImageKey& key) const;

    const std::map<EffectKey, CVXGLVFEffect*>& GetEffects() const { return m_effects; }
    const std::map<ImageKey, std::unique_ptr<CVXGLVFImgData>>& GetImages() const { return m_images; }

private:
    std::string m_strDescription;
    std::unique_ptr<CVXGLVFChain> m_pChain;
    std::map<EffectKey, CVXGLVFEffect*> m_effects; // owned by the chain's nodes
    std::map<ImageKey, std::unique_ptr<CVXGLVFImgData>> m_images;
};
