/*
 * Calls Destroy before creating each target texture, and at destruction.
 */
#include "VXGPTexRender.h"

CVXGPTexRender::~CVXGPTexRender() { Destroy(); }

bool CVXGPTexRender::Create(ST_SIZE size)
{
    Destroy();
    return m_target.CreateTexture(size, m_nFormat, 0) != 0;
}
