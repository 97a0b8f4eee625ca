/*
 * Fits or compares a size with the input's own: a 100 × 50 input leaves 80 × 60 unchanged.
 */
#include "VXGLVFInput.h"

void CVXGLVFInput::FitSizeInto(STVXGLVF_SIZE& size) const
{
    if (m_nWidth >= size.width && m_nHeight >= size.height)
        size = GetSize();
}

int CVXGLVFInput::MatchSize(STVXGLVF_SIZE& size) const
{
    if (size.width == 0 && size.height == 0) {
        size = GetSize();
        return 1;
    }
    return size == GetSize() ? 1 : 0;
}

