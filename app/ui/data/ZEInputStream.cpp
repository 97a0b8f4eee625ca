/*
 * Delivers bytes from a pending buffer first and then from a raw source, here the read end of a
 * pipe. Read joins the two: it drains the buffer, then loops on ReadRaw while the state is good,
 * and ReadRaw stops that loop by setting the end or error state. Nothing here sets the state back
 * to good, yet pending bytes are served whatever the state is.
 */
#include "ZEInputStream.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

CZEInputStream::~CZEInputStream() { free(m_pending); }

void CZEInputStream::SetPending(const void* data, int length)
{
    // The old buffer goes before the copy, so data must not point into it.
    free(m_pending);
    m_pending = nullptr;
    m_pendingLength = m_pendingPos = 0;
    if (!data || length <= 0)
        return;
    m_pending = static_cast<uint8_t*>(malloc(size_t(length)));
    if (!m_pending)
        return;
    memcpy(m_pending, data, size_t(length));
    m_pendingLength = length;
}

int CZEInputStream::Read(void* destination, int length)
{
    m_lastCount = 0;
    if (!destination || length <= 0)
        return 0;
    auto* out = static_cast<uint8_t*>(destination);
    memset(out, 0, size_t(length));
    int done = 0;
    if (m_pending) {
        // With 6 bytes pending and 20 asked for, 6 come from here and the loop below asks the
        // source for 14.
        const int take = std::min(length, m_pendingLength - m_pendingPos);
        memcpy(out, m_pending + m_pendingPos, size_t(take));
        m_pendingPos += take;
        done = take;
        if (m_pendingPos >= m_pendingLength) {
            free(m_pending);
            m_pending = nullptr;
            m_pendingLength = m_pendingPos = 0;
        }
    }
    while (done < length && m_state == STATE_GOOD) {
        const int n = ReadRaw(out + done, length - done);
        if (n <= 0)
            break;
        done += n;
    }
    m_lastCount = done;
    return done;
}

CZEPipeInputStream::~CZEPipeInputStream()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int CZEPipeInputStream::ReadRaw(void* destination, int length)
{
    if (m_fd < 0) {
        m_state = STATE_END;
        return 0;
    }
    if (!destination || length <= 0)
        return 0;
    for (;;) {
        // A pipe may give fewer bytes than asked; Read loops for the rest.
        const ssize_t n = ::read(m_fd, destination, size_t(length));
        if (n > 0)
            return int(n);
        if (n < 0 && errno == EINTR)
            continue;
        m_state = (n == 0 || errno == EPIPE) ? STATE_END : STATE_ERROR;
        return 0;
    }
}

void ZE_ClosePipePair(int& first, int& second)
{
    for (int* fd : {&first, &second}) {
        if (*fd != -1)
            ::close(*fd);
        *fd = -1;
    }
}
