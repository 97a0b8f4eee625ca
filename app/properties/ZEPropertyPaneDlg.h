// The property panes the main contents window shows in place of its
// contents while an object is edited: text, effect, multi-track image,
// sticker, background, shape, transition, trans-filter, audio and the clip's
// properties, by the names the contents window knows them by. The panes
// belong to the main contents window; UI thread only.
#pragma once

#include "ZEPropertyPaneBase.h"

// The text pane: ZETextPropertyDlg.h.
// The layered image and sticker panes (templates 356, 337).
#include "ZEPicturePropertyDlg.h"

// The effect pane (template 115) and the clip effects pane (template 207).
#include "ZEEffectPropertyDlg.h"
#include "ZEPropertiesDlg.h"
// The background and shape-clip panes (templates 119, 248).
#include "ZEUnitPropertyDlg.h"
// The transition, trans-filter and audio panes (templates 118, 468, 208).
#include "ZEAudioPropertyDlg.h"
#include "ZETransFilterPropertyDlg.h"
#include "ZETransitionPropertyDlg.h"
