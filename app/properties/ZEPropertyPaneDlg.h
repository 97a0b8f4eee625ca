// The property panes the main contents window shows in place of its
// contents while an object is edited: text, effect, multi-track image,
// sticker, background, shape, transition, trans-filter, audio and the clip's
// properties, by the names the contents window knows them by. The image and
// sticker panes are still the base's plain pane. The panes belong to the main
// contents window; UI thread only.
#pragma once

#include "ZEPropertyPaneBase.h"

// The other panes by the names the contents window knows them by (the
// text pane: ZETextPropertyDlg.h).
#define ZE_PROPERTY_PANE(Class, templateId, nameText)                                                                 \
    class Class : public CZEPropertyPaneDlg {                                                                          \
    public:                                                                                                            \
        Class() : CZEPropertyPaneDlg(templateId, nameText) {}                                                          \
    };
ZE_PROPERTY_PANE(CZEMTImgPropertyDlg, 356, 9706)
ZE_PROPERTY_PANE(CZEStickerPropertyDlg, 337, 9707)
#undef ZE_PROPERTY_PANE

// The effect pane (template 115) and the clip effects pane (template 207).
#include "ZEEffectPropertyDlg.h"
#include "ZEPropertiesDlg.h"
// The background and shape-clip panes (templates 119, 248).
#include "ZEUnitPropertyDlg.h"
// The transition, trans-filter and audio panes (templates 118, 468, 208).
#include "ZEAudioPropertyDlg.h"
#include "ZETransFilterPropertyDlg.h"
#include "ZETransitionPropertyDlg.h"
