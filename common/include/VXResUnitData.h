// CVXResUnitData: the bytes of one image-pack picture as the resource manager
// answers them. The receiver owns it and deletes it through the virtual
// destructor of CQVERIFResUnitData; one thread at a time. Not copyable: the
// interface is handed over by pointer.
#pragma once

#include <cstdint>

#include "QVERIFResUnitData.h"
#include "VXData.h"
#include "VXDefs.h"

class VX_API CVXResUnitData : public CQVERIFResUnitData {
public:
    // type is the resource-type word; 0 for image-pack data.
    explicit CVXResUnitData(int32_t type = 0) : m_nResType(type) { }
    CVXResUnitData(const CVXResUnitData&) = delete;
    CVXResUnitData& operator=(const CVXResUnitData&) = delete;
    ~CVXResUnitData() override;

    const char* GetData(int& length) const override;

    int32_t GetResType() const { return m_nResType; }
    // The buffer the manager reads the entry into.
    CVXData& GetBuffer() { return m_data; }

private:
    int32_t m_nResType;
    CVXData m_data;
};
