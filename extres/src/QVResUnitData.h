// CQVResUnitData: the bytes of one resource read from a pack, handed to the
// caller of QVER_GetResData, who owns it and deletes it through
// CQVERIFResUnitData; one thread at a time.
#pragma once

#include <cstdint>

#include "QVData.h"
#include "QVERIFResUnitData.h"

class CQVResUnitData final : public CQVERIFResUnitData {
public:
    explicit CQVResUnitData(int32_t type) : m_nType(type) {}

    const char* GetData(int& length) const override;

    int32_t GetType() const { return m_nType; }
    CQVData& GetBuffer() { return m_data; }

private:
    int32_t m_nType;
    CQVData m_data;
};
