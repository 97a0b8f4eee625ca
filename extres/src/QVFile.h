// CQVFile: a C runtime file closed with its holder; a pack reads its blocks
// through it (as the pack reader's source). Owned by value by its user; one
// thread at a time (a pack's file is used under the pack's lock).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "VXPackBlock.h"

class CQVFile final : public vx::pack::CVXPackSource {
public:
    CQVFile() = default;
    // The file is owned, so copies are refused rather than closed twice.
    CQVFile(const CQVFile&) = delete;
    CQVFile& operator=(const CQVFile&) = delete;
    ~CQVFile() { Close(); }

    // Opens path (UTF-8) with an fopen mode, closing any file held before;
    // 1 on success.
    int Open(const std::string& path, const char* mode);
    // 1 when the file was open and closed cleanly (every buffered byte
    // written), 0 otherwise.
    int Close();
    bool IsOpen() const { return m_pFile != nullptr; }

    int64_t Size() override;
    bool ReadAt(uint32_t offset, unsigned char* buffer, int32_t bytes) override;

private:
    std::FILE* m_pFile = nullptr;
};
