// Input streams of the program: CZEInputStream serves a pending buffer first,
// then raw reads of its source; CZEPipeInputStream reads the read end of a
// pipe (a child process's output). Owned by their holder; one reading thread
// at a time.
#pragma once

#include <cstdint>

#include "QFObject.h"

class CZEStream {
public:
    virtual ~CZEStream() = default;
};

class CZEInputStream : public CZEStream, public CQFObject {
public:
    enum : int { STATE_GOOD = 0, STATE_END = 1, STATE_ERROR = 3 };

    CZEInputStream() = default;
    CZEInputStream(const CZEInputStream&) = delete;
    CZEInputStream& operator=(const CZEInputStream&) = delete;
    ~CZEInputStream() override;

    // Zero-fills destination, serves the pending buffer first, then reads raw
    // until length is met, a raw read gives 0, or the stream ended or failed.
    // Answers (and keeps as the last count) the bytes delivered.
    virtual int Read(void* destination, int length);
    // True only while nothing ended the stream: neither the end (1) nor a read
    // error (3), so that a reader looping on it always stops.
    virtual bool IsGood() const { return m_state == STATE_GOOD; }
    virtual int GetLastCount() const { return m_lastCount; }
    // One read of the source; sets the state at the end or on an error.
    virtual int ReadRaw(void* destination, int length) = 0;

    int GetState() const { return m_state; }
    // Bytes served before the source (copied; an earlier pending rest is dropped).
    void SetPending(const void* data, int length);

protected:
    int m_state = STATE_GOOD;

private:
    int m_lastCount = 0;
    uint8_t* m_pending = nullptr;
    int m_pendingLength = 0;
    int m_pendingPos = 0;
};

class CZEPipeInputStream : public CZEInputStream {
public:
    // Takes over fd, the read end of a pipe (-1: a stream at its end).
    explicit CZEPipeInputStream(int fd) : m_fd(fd) {}
    ~CZEPipeInputStream() override;
    // One read(2): a closed writer (0 bytes, EPIPE) ends the stream with
    // state 1; another error gives state 3. EINTR is retried.
    int ReadRaw(void* destination, int length) override;
    int GetHandle() const { return m_fd; }

private:
    int m_fd;
};

// Closes each descriptor that is not -1 and sets it to -1.
void ZE_ClosePipePair(int& first, int& second);
