/*
 * Deletes each node's effect with it and records links at both ends.
 */
#include "VXGLVFNode.h"

CVXGLVFNode::~CVXGLVFNode()
{
    delete m_pEffect;
}

void CVXGLVFNode::Connect(CVXGLVFNode* from, CVXGLVFNode* to)
{
    if (!from || !to)
        return;
    from->m_outgoing.push_back(to);
    to->m_incoming.push_back(from);
}
