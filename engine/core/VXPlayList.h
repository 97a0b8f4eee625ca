// CVXPlayList: a track's play list as the engine keeps it: the framework play
// list is made on first use (on the profile given at construction), and the
// list keeps a registry of the shared track-clip views made for its cuts so
// that one cut is seen through one shared view. Owns its framework reference,
// not the views. User-interface thread.
#pragma once

#include <unordered_map>

#include "VXMIPlayList.h"

class CVXMIProfile;
class CVXRTrackClip;

class VX_API CVXPlayList : public CVXMIPlayList {
public:
    // Nothing is made yet; profile (not owned) outlives the list.
    explicit CVXPlayList(CVXMIProfile* profile);
    ~CVXPlayList() override;

    int AddBlank(int out) override;
    int InsertBlank(int index, int out) override;
    int Add(CVXMIProducer* producer, int in, int out) override;
    int Insert(CVXMIProducer* producer, int index, int in, int out) override;
    int Remove(int index) override;
    void Unload() override;
    void Clear() override;
    // Makes the framework play list when there is none; 1 when one exists.
    virtual int EnsureLoaded();

    // Wraps an existing framework play list (a reference of its own taken);
    // 0 for null or when the wrapper already holds one.
    int Wrap(mlt_playlist playList);

    // A view of the cut at index (the caller releases it), null without a
    // play list or cut. shared finds the registered view of that cut first
    // (one more reference); withUnit makes the view take the cut's unit.
    CVXRTrackClip* GetTrackClip(int index, int shared, int withUnit);
    void RegisterClip(CVXRTrackClip* view);
    void UnregisterClip(CVXRTrackClip* view);
    int GetRegisteredCount() const { return static_cast<int>(m_views.size()); }

    CVXMIProfile* GetListProfile() const { return m_pProfile; }

    using CVXMIPlayList::GetClipHandle;
    using CVXMIPlayList::UpdateList;

private:
    CVXMIProfile* m_pProfile = nullptr;
    // The shared views by their cut (a view keeps its cut for life): found
    // at once however many views a long track holds.
    std::unordered_multimap<mlt_producer, CVXRTrackClip*> m_views;
};
