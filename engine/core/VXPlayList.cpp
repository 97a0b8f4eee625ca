/*
 * Puts creation on first use in front of the base play list: adding and inserting make the
 * framework list first, while removing, clearing and unloading do nothing when there is none. The
 * class also maps cuts to their shared views. A view enters and leaves that map from its own
 * constructor, destructor and SetPlayList, so GetTrackClip itself only looks it up.
 */
#include "VXPlayList.h"

#include "VXRTrackClip.h"

CVXPlayList::CVXPlayList(CVXMIProfile* profile) : m_pProfile(profile) {}

// ForgetPlayList only clears the view's owner, so no view calls UnregisterClip and changes the map
// while it is walked.
CVXPlayList::~CVXPlayList()
{
    // Views outliving the list must not reach back into it.
    for (const auto& entry : m_views)
        entry.second->ForgetPlayList(this);
    m_views.clear();
    Unload();
}

int CVXPlayList::EnsureLoaded()
{
    if (GetPlayListHandle())
        return 1;
    return Load(m_pProfile);
}

int CVXPlayList::Wrap(mlt_playlist playList)
{
    if (!playList || GetPlayListHandle())
        return 0;
    mlt_properties_inc_ref(MLT_PLAYLIST_PROPERTIES(playList));
    m_hHandle = playList;
    return 1;
}

int CVXPlayList::AddBlank(int out)
{
    return EnsureLoaded() ? CVXMIPlayList::AddBlank(out) : -1;
}

int CVXPlayList::InsertBlank(int index, int out)
{
    return EnsureLoaded() ? CVXMIPlayList::InsertBlank(index, out) : -1;
}

int CVXPlayList::Add(CVXMIProducer* producer, int in, int out)
{
    return EnsureLoaded() ? CVXMIPlayList::Add(producer, in, out) : -1;
}

int CVXPlayList::Insert(CVXMIProducer* producer, int index, int in, int out)
{
    return EnsureLoaded() ? CVXMIPlayList::Insert(producer, index, in, out) : -1;
}

int CVXPlayList::Remove(int index)
{
    return GetPlayListHandle() ? CVXMIPlayList::Remove(index) : 0;
}

void CVXPlayList::Unload()
{
    if (GetPlayListHandle())
        CVXMIPlayList::Unload();
}

void CVXPlayList::Clear()
{
    if (GetPlayListHandle())
        CVXMIPlayList::Clear();
}

CVXRTrackClip* CVXPlayList::GetTrackClip(int index, int shared, int withUnit)
{
    if (!GetPlayListHandle())
        return nullptr;
    mlt_producer cut = GetClipHandle(index);
    if (!cut)
        return nullptr;
    // Most reads find no view held: the empty map is not searched (its
    // bucket array, grown while many views were held, is a cache miss).
    if (shared && !m_views.empty()) {
        const auto found = m_views.find(cut);
        if (found != m_views.end()) {
            found->second->AddRef();
            return found->second;
        }
    }
    // A shared view registers itself through the owner passed here; a null owner keeps it out of
    // the map, so later calls do not find it.
    return new CVXRTrackClip(shared ? this : nullptr, cut, withUnit);
}

void CVXPlayList::RegisterClip(CVXRTrackClip* view)
{
    if (view)
        m_views.emplace(view->GetProducerHandle(), view);
}

void CVXPlayList::UnregisterClip(CVXRTrackClip* view)
{
    if (!view)
        return;
    // Several views may stand under one cut, for instance after SetPlayList moved a second one
    // here, so the entry is matched by view as well as by cut.
    const auto range = m_views.equal_range(view->GetProducerHandle());
    for (auto at = range.first; at != range.second; ++at)
        if (at->second == view) {
            m_views.erase(at);
            return;
        }
}
