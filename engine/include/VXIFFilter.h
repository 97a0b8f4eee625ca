// CVXIFFilter: one effect on a clip (colour filter, video effect or audio
// filter) as the main program sees it: values by id, section, enable flag,
// key frames with their undo records, split and clone. 31 operations and the
// destructor in a fixed virtual-table order that binds the engine and every
// caller. Made by CVXInterface::CreateFilter (or another filter's SplitAt /
// Clone), owned by the caller and given back through ReleaseFilter.
// User-interface thread.
#pragma once

struct ST_SIZE;
struct SVX_MTIME;
class CVXIFDKFrameInfo;
class CVXIFKFrameValueData;
class CVXIFObject;

class CVXIFFilter {
public:
    CVXIFFilter(const CVXIFFilter&) = delete;
    CVXIFFilter& operator=(const CVXIFFilter&) = delete;

    // Values by id: a 32-bit int or float as the id says; 1 when the id is known.
    virtual int GetValue(int id, void* out) = 0;
    virtual int SetValue(int id, const void* in) = 0;
    virtual void GetLevelRange(int* min, int* max) = 0;
    // The frame of a time code; -1 for none.
    virtual int GetFramePosAtTime(const SVX_MTIME* time) = 0;
    virtual void GetSection(int* in, int* out) = 0;
    virtual int GetClipOption() = 0;
    virtual int SetEnable(int enable) = 0;
    virtual int IsEnabled() = 0;

    // Key frames; indexes count from the key at or before the section's in.
    virtual int GetKeyFrameType() = 0;
    virtual void SetKeyFrameType(int type) = 0;
    virtual int HasKeyFrames() = 0;
    virtual int GetKeyFrameCount() = 0;
    virtual void AddKeyFrame(int position) = 0;
    virtual void DeleteKeyFrame(int index) = 0;
    virtual void ClearKeyFrames() = 0;
    virtual int SetKeyFramePosition(int index, int position) = 0;
    virtual int GetKeyFramePosition(int index) = 0;
    virtual int SetKeyFrameValue(int id, int index, const void* value) = 0;
    virtual int GetKeyFrameValue(int id, int index, void* out) = 0;

    // Redraws the preview.
    virtual void Refresh() = 0;
    // New filters owned by the caller: the tail from offset on (this filter
    // keeps the head), and a copy.
    virtual CVXIFFilter* SplitAt(int offset) = 0;
    virtual CVXIFFilter* Clone() = 0;

    // Key-frame exchange: new records owned by the caller, or null.
    virtual CVXIFDKFrameInfo* GetKeyFrameInfo() = 0;
    virtual int SetKeyFrameInfo(CVXIFDKFrameInfo* info) = 0;
    virtual CVXIFKFrameValueData* CopyKeyFrameValues(int index) = 0;
    virtual int PasteKeyFrameValues(CVXIFKFrameValueData* data, int index) = 0;
    // Handles of kind 8 (a copy of the list) and 9 (an undo record), released
    // through CVXInterface::ReleaseObject.
    virtual CVXIFObject* GetKeyFrameObject() = 0;
    virtual int SetKeyFrameObject(CVXIFObject* handle) = 0;
    virtual void SetClipSize(const ST_SIZE* size) = 0;
    virtual CVXIFObject* MakeKeyFrameUndo(CVXIFObject* before) = 0;
    virtual void ApplyKeyFrameUndo(CVXIFObject* undo, int redo) = 0;

    virtual ~CVXIFFilter() = default;

protected:
    CVXIFFilter() = default;
};
