// The maker's web addresses of the home screen and the Help menu, by the
// language setting (codes "kr" for 1, "ja" for 3, "eng" otherwise). Hosts and
// the tutorial video addresses are machine settings of group "QORVANTEL"
// (values "WebHost", "BannerHost", "GuideUrl", "VideoUrlKr", "VideoUrlJa",
// "VideoUrlEng", "ProductUrl", "UpdateHost"), each defaulting to the maker's
// site. Any thread.
#pragma once

#include "VXWString.h"

enum class EZE_WEB_PAGE {
    TutorialVideo,
    UserGuide,
    HelpCentre,
    Support,
    Banner,
    Product,     // the information dialog's web-page button
    UpdateNotes, // the update dialog's page
};

// The language code of a language setting.
const char16_t* ZE_WebLanguageCode(int language);
// The address of page for language.
CVXWString ZE_GetWebAddress(EZE_WEB_PAGE page, int language);
