// The seam to the web notices: the frame asks it for an urgent notice at the
// first showing. The notice service registers itself when it lands (and keeps
// ownership); without one there is no urgent notice. UI thread only.
#pragma once

#include "VXWString.h"

class CZENoticeService {
public:
    virtual ~CZENoticeService() = default;
    // True with the notice's text when there is an urgent notice now.
    virtual bool GetUrgentNotice(CVXWString& text) = 0;
};

void ZE_SetNoticeService(CZENoticeService* service);
CZENoticeService* ZE_GetNoticeService();
