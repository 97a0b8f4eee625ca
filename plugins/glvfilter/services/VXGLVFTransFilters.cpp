#include "VXGLVFServices.h"

void VXGLVF_RegisterTransfilters(mlt_repository, VXGLVF_Registrar) {}
