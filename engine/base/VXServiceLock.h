// CVXServiceLock: holds a framework service's lock for a scope; a null
// service locks nothing.
#pragma once

#include "VXMIService.h"

class CVXServiceLock {
public:
    explicit CVXServiceLock(CVXMIService* service) : m_pService(service)
    {
        if (m_pService)
            m_pService->LockService();
    }
    ~CVXServiceLock()
    {
        if (m_pService)
            m_pService->UnLockService();
    }
    CVXServiceLock(const CVXServiceLock&) = delete;
    CVXServiceLock& operator=(const CVXServiceLock&) = delete;

private:
    CVXMIService* m_pService;
};
