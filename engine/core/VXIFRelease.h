// VXIF_Release: the body of the interface's Release operations for the engine
// objects handed out by pointer: deletes the object through its virtual
// destructor and clears the caller's pointer; null pointers are ignored.
// User-interface thread.
#pragma once

template <class Object>
void VXIF_Release(Object** object)
{
    if (!object)
        return;
    delete *object;
    *object = nullptr;
}
