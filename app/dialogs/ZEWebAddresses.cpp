/*
 * Builds the address of a web page from a machine setting or, where that is missing or empty, from
 * a built-in default. ZE_GetWebAddress picks the setting by page and Setting supplies its value.
 * Depending on the page, the value is returned whole or extended by a path, a language code or
 * both.
 */
#include "ZEWebAddresses.h"

#include "ZEMachineSettings.h"

namespace {

constexpr const char16_t* kSite = u"https://www.qorvantel.com";

CVXWString Setting(const char* name, const char16_t* fallback)
{
    CVXWString value;
    if (ZE_ReadMachineValue("QORVANTEL", name, value) && !value.IsEmpty())
        return value;
    return CVXWString(fallback);
}

} // namespace

// The results are string literals, so callers need not free them.
const char16_t* ZE_WebLanguageCode(int language)
{
    switch (language) {
    case 1: return u"kr";
    case 3: return u"ja";
    default: return u"eng";
    }
}

CVXWString ZE_GetWebAddress(EZE_WEB_PAGE page, int language)
{
    switch (page) {
    case EZE_WEB_PAGE::TutorialVideo:
        switch (language) {
        case 1: return Setting("VideoUrlKr", u"https://www.qorvantel.com/tutorial/?language=kr");
        case 3: return Setting("VideoUrlJa", u"https://www.qorvantel.com/tutorial/?language=ja");
        default: return Setting("VideoUrlEng", u"https://www.qorvantel.com/tutorial/?language=eng");
        }
    case EZE_WEB_PAGE::UserGuide: return Setting("GuideUrl", u"https://www.qorvantel.com/guide/");
    case EZE_WEB_PAGE::HelpCentre:
    case EZE_WEB_PAGE::Support: {
        // The paths added below start with a slash, so a configured host should not end in one.
        CVXWString address = Setting("WebHost", kSite);
        address += page == EZE_WEB_PAGE::HelpCentre ? u"/center/?product=QORVAN&language="
                                                    : u"/support/?product=QORVAN&language=";
        address += ZE_WebLanguageCode(language);
        return address;
    }
    case EZE_WEB_PAGE::Product: {
        CVXWString address = Setting("ProductUrl", u"https://www.qorvantel.com/qorvan/");
        // Starts a query, so the configured address must not have one already.
        address += u"?language=";
        address += ZE_WebLanguageCode(language);
        return address;
    }
    case EZE_WEB_PAGE::UpdateNotes: {
        CVXWString address = Setting("UpdateHost", kSite);
        // These page names use their own language codes, not those of ZE_WebLanguageCode.
        address += language == 1 ? u"/html/update_kor.html"
                                 : language == 3 ? u"/html/update_jpn.html" : u"/html/update_eng.html";
        return address;
    }
    case EZE_WEB_PAGE::Banner: {
        CVXWString address = Setting("BannerHost", kSite);
        address += u"/qorvan/product_banner.qor";
        return address;
    }
    }
    // Reached only for a value outside the enumeration, as each case returns.
    return CVXWString();
}
