/*
 * Keeps one reference to a core event for the wrapper's lifetime; blocks are counted, so each
 * Block needs its own Unblock.
 */
#include "VXMIEvent.h"

CVXMIEvent::CVXMIEvent(mlt_event event) : m_hEvent(event)
{
    if (m_hEvent)
        mlt_event_inc_ref(m_hEvent);
}

CVXMIEvent::~CVXMIEvent()
{
    if (m_hEvent)
        mlt_event_close(m_hEvent);
}

void CVXMIEvent::Block()
{
    if (m_hEvent)
        mlt_event_block(m_hEvent);
}

void CVXMIEvent::Unblock()
{
    if (m_hEvent)
        mlt_event_unblock(m_hEvent);
}
