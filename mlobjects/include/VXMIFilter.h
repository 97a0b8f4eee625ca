// CVXMIFilter: a framework filter (one video, colour or audio effect, or the
// effects module's manager filter, which derives from it) with its section,
// clip facts and the owner command. A section change also moves the key-frame
// list the filter carries as "ani_kfrm". Holds one reference on its filter;
// owned by its maker, edited on the user-interface thread.
#pragma once

#include <framework/mlt.h>

#include "VXMIDefs.h"
#include "VXMIService.h"

class CVXMIProfile;

// What a filter asks of the key-frame list it carries as "ani_kfrm" (the
// list's own section rules): follow a new section, and follow a new section,
// clip length and speed. The key-frame model installs these once with
// CVXMIFilter::SetKeyFrameSectionOps; until then "ani_kfrm" is left as it is.
struct SVX_KEYFRM_SECTION_OPS {
    void (*setSection)(void* list, int in, int out);
    void (*adjustSection)(void* list, int in, int out, int recompute, int clipLength, int speedPercent);
};

// The owner command a filter may carry as "CBOwnerCMDFunc".
using PVX_OWNER_CMD_FUNC = int (*)(void* owner, int command, ...);

class VX_API CVXMIFilter : public CVXMIService {
public:
    // A new empty filter of the core's own.
    CVXMIFilter();
    // Takes a reference of its own on a filter that is not null.
    explicit CVXMIFilter(mlt_filter filter);
    // Adopts the filter the core makes for id; holds nothing when the core has
    // no such filter.
    CVXMIFilter(CVXMIProfile* profile, const char* id);
    ~CVXMIFilter() override;

    virtual mlt_filter GetFilterHandle() const;

    // Also moves the section of "ani_kfrm".
    void SetSection(int in, int out);
    void SetSection(const CVXSection& section);
    // Section, "OCLIP_Len" and "OCLIP_Speed", and "ani_kfrm" follows them.
    void AdjustSection(int in, int out, int flag, int clipLength, int speedPercent);
    void GetSection(int& in, int& out) const;
    void GetSection(CVXSection& section) const;
    int GetLength() const;
    // "OCLIP_Len" and "OCLIP_Speed", as the producer wrote them.
    int GetClipLength() const;
    int GetSpeed() const;
    void SetRange(int min, int max);

    // Installed once, when the library holding the key-frame model loads; any
    // thread. Answers the operations installed before.
    static const SVX_KEYFRM_SECTION_OPS* SetKeyFrameSectionOps(const SVX_KEYFRM_SECTION_OPS* ops);

protected:
    void SendOwnerCmd(int command);
};
