// CVXInterface: the editing engine's interface to the libraries below it,
// implemented and owned by the engine and published through g_pEngIFHandler.
// Callers on any thread use it only while the engine is loaded.
#pragma once

// The engine's full interface grows here; the libraries below the engine use
// only what is declared so far.
class CVXInterface {
public:
    virtual ~CVXInterface() = default;

    // Writes the pixel width and height (size[0], size[1]) of the export
    // profile while an export runs (flag 1), else of the preview profile
    // (flag 0); flag may be null. Without a preview controller nothing is
    // written, so callers preset both sizes.
    virtual int GetPreviewSize(int* size, int* flag) = 0;
};
