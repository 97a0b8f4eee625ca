// The transition list, which the transition services fill: until then it
// registers nothing.
#include "VXGLVFServices.h"

void VXGLVF_RegisterTransitions(mlt_repository, VXGLVF_Registrar) {}
