// Where a parameter panel's frame over the player lives: the preset anchor
// during a preset edit (the panel keeps the frame data it made there), else
// the running clip edit the main contents window has joined, whose frame
// counts as the panel's while its record names the panel's owner (effect or
// unit wrapper). Free functions over the clip manager's anchors, shared by
// the effect and the generated-clip panels; UI thread.
#pragma once

class CZEObjFrameData;
class CZEObjFrameInfo;
class CZEPreSetEditParter;

// The panel's frame data, or null (no edit, another owner's frame).
CZEObjFrameData* ZE_FindAdjustFrame(CZEPreSetEditParter* preset, CZEObjFrameData* own, const void* owner);
// Hands info to the anchor, which owns it from here (deleted when no anchor
// takes it); own gets the preset anchor's frame data. Answers the frame data
// made, or null.
CZEObjFrameData* ZE_AttachAdjustFrame(CZEPreSetEditParter* preset, CZEObjFrameInfo* info, CZEObjFrameData*& own);
// Tells the edit's parters (the player among them) the frame event code.
void ZE_NotifyAdjustFrame(CZEPreSetEditParter* preset, int code);
// Deletes the panel's frame data (nothing when it has none) and tells the
// parters it is gone; own is cleared.
void ZE_ReleaseAdjustFrame(CZEPreSetEditParter* preset, CZEObjFrameData*& own, const void* owner);
