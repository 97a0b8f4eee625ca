// CZEProjectSaver: writes the open project to one file in four steps (new
// document and root; root values; media bin; tracks) and a finish that puts
// the file in place of the old one (temporary file in the same folder,
// flushed, renamed over). The auto-backup runs each step under its lock and
// may stop between them. Owned by its caller; one thread at a time.
#pragma once

#include <memory>
#include <vector>

#include "VXWString.h"
#include "ZEDocumentLayer.h"

// Values of the root that the frame owns.
struct SZE_PROJECT_VIEW {
    float ratioX = 0; // player width / layout width
    float ratioY = 0; // player height / layout height
};

class CZEProjectSaver {
public:
    static constexpr int kSteps = 4;

    CZEProjectSaver(const CVXWString& target, const SZE_PROJECT_VIEW& view) : m_target(target), m_view(view) {}

    // Step 0 makes the document and its root, 1 writes the root's values, 2
    // the media bin (listing media to copy when asked), 3 the tracks. False
    // when a step failed (no document layer, a section that cannot write).
    bool RunStep(int step, std::vector<CVXWString>* mediaToCopy);
    // Writes the file; false keeps the old one.
    bool Finish();
    // Every step, then the finish.
    bool Save(std::vector<CVXWString>* mediaToCopy);
    const CVXWString& GetTarget() const { return m_target; }
    // The document the steps wrote, null before step 0.
    const CZEProjDoc* GetDocument() const { return m_doc.get(); }

private:
    CVXWString m_target;
    SZE_PROJECT_VIEW m_view;
    std::unique_ptr<CZEProjDoc> m_doc;
};
