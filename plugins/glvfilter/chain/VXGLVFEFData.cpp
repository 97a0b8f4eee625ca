/*
 * Keeps a built chain together with lookup maps into it; a key that was never recorded finds null.
 */
#include "VXGLVFEFData.h"

#include "VXGLVFChain.h"
#include "VXGLVFImgData.h"

CVXGLVFEFData::CVXGLVFEFData(std::string description, std::unique_ptr<CVXGLVFChain> chain)
    : m_strDescription(std::move(description)), m_pChain(std::move(chain))
{
}

CVXGLVFEFData::~CVXGLVFEFData()
{
    // Must come before the chain is reset, as the explicit order keeps the chain alive while the
    // image records are destroyed.
    m_images.clear();
    m_pChain.reset();
}

CVXGLVFEffect* CVXGLVFEFData::FindEffect(const EffectKey& key) const
{
    const auto it = m_effects.find(key);
    return it == m_effects.end() ? nullptr : it->second;
}

void CVXGLVFEFData::SetImage(const ImageKey& key, CVXGLVFImgData* record)
{
    m_images[key].reset(record);
}

CVXGLVFImgData* CVXGLVFEFData::FindImage(const ImageKey& key) const
{
    const auto it = m_images.find(key);
    return it == m_images.end() ? nullptr : it->second.get();
}
