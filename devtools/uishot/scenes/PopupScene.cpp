// The layered pop-up scene: a rounded pop-up drawn with the skin pictures.
#include "ZEPopupShotScene.h"
#include "ZEShotScene.h"

static const bool s_popupScene = ZE_RegisterShotScene("layered-popup", &ZE_MakePopupShotScene);
