// CVXIEFilter: the engine's common implementation of CVXIFFilter and the base
// of every effect class: generic values by id, section, enable flag, clip
// option, the key-frame list published as "ani_kfrm", key-frame undo, and the
// split and copy steps every effect's SplitAt / Clone ends with. Owns its
// framework filter and key-frame list; the effect's owner (the main program's
// wrapper) owns the object. User-interface thread; consumer threads read the
// list through "ani_kfrm" under the clip's service lock, which every change
// of the published list takes.
#pragma once

#include <memory>

#include "VXDefs.h"
#include "VXIFFilter.h"

class CVXMIAniKeyFrame;
class CVXMIFilter;
class CVXMIProducer;
class CVXMIService;

class VX_API CVXIEFilter : public CVXIFFilter {
public:
    int GetValue(int id, void* out) override;
    int SetValue(int id, const void* in) override;
    void GetLevelRange(int* min, int* max) override;
    int GetFramePosAtTime(const SVX_MTIME* time) override;
    void GetSection(int* in, int* out) override;
    int GetClipOption() override;
    int SetEnable(int enable) override;
    int IsEnabled() override;

    int GetKeyFrameType() override;
    void SetKeyFrameType(int type) override;
    int HasKeyFrames() override;
    int GetKeyFrameCount() override;
    void AddKeyFrame(int position) override;
    void DeleteKeyFrame(int index) override;
    void ClearKeyFrames() override;
    int SetKeyFramePosition(int index, int position) override;
    int GetKeyFramePosition(int index) override;
    int SetKeyFrameValue(int id, int index, const void* value) override;
    int GetKeyFrameValue(int id, int index, void* out) override;

    void Refresh() override;

    CVXIFDKFrameInfo* GetKeyFrameInfo() override;
    int SetKeyFrameInfo(CVXIFDKFrameInfo* info) override;
    CVXIFKFrameValueData* CopyKeyFrameValues(int index) override;
    int PasteKeyFrameValues(CVXIFKFrameValueData* data, int index) override;
    CVXIFObject* GetKeyFrameObject() override;
    int SetKeyFrameObject(CVXIFObject* handle) override;
    void SetClipSize(const ST_SIZE* size) override;
    CVXIFObject* MakeKeyFrameUndo(CVXIFObject* before) override;
    void ApplyKeyFrameUndo(CVXIFObject* undo, int redo) override;

    ~CVXIEFilter() override;

    // The last steps of SplitAt and Clone, after the effect class made other
    // and copied its values into it: owner callback, key-frame list (never
    // re-timed), enable flag and section. other stays the caller's; null changes nothing.
    virtual void SplitInto(CVXIEFilter* other, int offset);
    virtual void CopyInto(CVXIEFilter* other);
    // Called right after the filter was attached to a clip, once the clip's
    // "OCLIP_*" facts are on the framework filter.
    virtual void UpdateClipSize();

    // --- Engine-internal ---

    // The framework filter, or null when it could not be made.
    CVXMIFilter* GetFilter() const { return m_pFilter.get(); }
    CVXMIAniKeyFrame* GetKeyFrameList() const { return m_pKeyFrames.get(); }
    // Takes ownership of list (null: none) and publishes it as "ani_kfrm";
    // the list it replaces is unpublished first, then deleted.
    void SetKeyFrameList(CVXMIAniKeyFrame* list);
    // Publishes "CBOwnerCMD.Owner" = this and "CBOwnerCMDFunc" on the framework
    // filter.
    void PublishOwnerCallback();
    // The clip the framework filter is attached to (null after a detach):
    // changes of "ani_kfrm" then hold the service lock of the clip's parent,
    // the lock under which consumer threads read the list.
    void SetAttachedClip(CVXMIProducer* clip);
    // The parent of the attached clip (null when detached): fields that
    // framework threads read through data properties change under its
    // service lock (CVXServiceLock).
    CVXMIService* GetClipParent() const { return m_pClipParent.get(); }

protected:
    // Takes ownership of filter, the framework filter the effect class made
    // (null when it could not be made).
    explicit CVXIEFilter(CVXMIFilter* filter);

    // ClearKeyFrames of the base: unpublishes and deletes the list. Classes
    // that keep their first key's values when the list goes save them in
    // fields of their own object first: no effect state is shared between
    // filters of one class.
    void DropKeyFrames() { SetKeyFrameList(nullptr); }

private:
    // Makes other's list an independent copy of this one (or none).
    void CopyKeyFramesInto(CVXIEFilter* other) const;

    std::unique_ptr<CVXMIFilter> m_pFilter;
    std::unique_ptr<CVXMIAniKeyFrame> m_pKeyFrames;
    // A reference on the parent of the clip the filter is attached to.
    std::unique_ptr<CVXMIService> m_pClipParent;
};
