// CVXRTRTorProcucer: the producer record of a tractor, the object the preview
// shows for the timeline and for a track-clip preview. It holds the play range
// and applies it as the tractor producer's section: the whole length, from the
// range start to the end, from the start to the range end, or within the range.
// Reference counted; the tractor keeps one reference, each shower its own.
// User-interface thread.
#pragma once

#include <cstdint>

#include "VXRProducer.h"

class CVXBaseTractor;

class VX_API CVXRTRTorProcucer : public CVXRProducer {
public:
    // Range mode bits.
    enum : uint8_t {
        kStartAtRangeIn = 1,
        kEndAtRangeOut = 2,
    };

    // Over the tractor's framework producer (a reference taken); no range.
    explicit CVXRTRTorProcucer(mlt_producer tractorProducer);

    // The tractor's record, made on first use and made anew when the
    // tractor's framework producer changed; null for a tractor without a
    // handle. The tractor keeps the reference; callers that keep it add one.
    static CVXRTRTorProcucer* GetTractorProducer(CVXBaseTractor* tractor);

    // The applied section's length while one is applied, else the tractor's.
    int GetLength() override;

    // Sets the tractor producer's section from the range, mode and armed flag.
    void ApplySection();
    // With a range {in, out (exclusive)}: stores it (kept range forgotten);
    // loop arms it whole (mode 0), otherwise an armed range is disarmed. Null
    // disarms and forgets every range.
    void SetPlayRange(const int* range, int loop);
    // Arms the range with a mode and applies it (play and export start).
    void Arm(uint8_t mode);
    // Disarms (mode 0) and applies (pause, export end).
    void Disarm();

    int IsArmed() const { return (m_nFlags & kArmed) ? 1 : 0; }
    uint8_t GetMode() const { return m_nMode; }
    // {-1, -1}: none.
    void GetRange(int& in, int& out) const;
    void SetRange(int in, int out);
    int HasRange() const { return m_range[0] != -1 || m_range[1] != -1; }
    // {-1, -1} while nothing is applied.
    void GetAppliedSection(int& in, int& out) const;
    // The range as it was before a frame-rate change, with its rate.
    void GetKeptRange(int& in, int& out, float& rate) const;
    void SetKeptRange(int in, int out, float rate);

protected:
    ~CVXRTRTorProcucer() override;

private:
    enum : uint8_t { kArmed = 2 };

    uint8_t m_nMode = 0;
    uint8_t m_nFlags = 0;
    int32_t m_kept[2] = {-1, -1};
    float m_fKeptRate = 0.0f;
    int32_t m_range[2] = {-1, -1};
    int32_t m_applied[2] = {-1, -1};
};
