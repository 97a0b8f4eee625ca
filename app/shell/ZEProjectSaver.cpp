/*
 * Builds a project document in memory in numbered steps and writes it to disk only at the end.
 * Step 0 creates the document the later steps share, so it has to run first; Save runs them in
 * order and skips the finish after a failed step, which leaves the target untouched.
 */
#include "ZEProjectSaver.h"

#include <cstdio>

#include "ZEProjElement.h"
#include "ZEProjectContent.h"

bool CZEProjectSaver::RunStep(int step, std::vector<CVXWString>* mediaToCopy)
{
    if (step == 0) {
        m_doc = ZE_NewDoc(ZE_DOC_PROJECT);
        return m_doc && m_doc->NewDocument() && m_doc->GetRoot();
    }
    if (!m_doc || !m_doc->GetRoot())
        return false;
    CZEProjElement root(m_doc->GetRoot());
    CZEProjectContent* content = ZE_GetProjectContent();
    switch (step) {
    case 1: {
        // Media paths are written as they stand, so the file does not depend
        // on where it lies.
        root.SetIntAttribute("Relative", 0);
        root.SetDoubleAttribute("RatioX", m_view.ratioX);
        root.SetDoubleAttribute("RatioY", m_view.ratioY);
        if (content) {
            int width = 0, height = 0;
            double fps = 0;
            content->GetProfile(width, height, fps);
            char resolution[32];
            // 1920 by 1080 gives "1920:1080".
            std::snprintf(resolution, sizeof resolution, "%d:%d", width, height);
            root.SetDoubleAttribute("Fps", fps);
            root.SetTextAttribute("Resolution", resolution);
        }
        return true;
    }
    // Without project content the media bin and the tracks count as written, so the file then
    // holds only the root's values.
    case 2: return !content || content->WriteMediaBin(root, mediaToCopy);
    case 3: return !content || content->WriteTracks(root);
    default: return false;
    }
}

bool CZEProjectSaver::Finish() { return m_doc && m_doc->SaveFile(m_target.GetString()); }

bool CZEProjectSaver::Save(std::vector<CVXWString>* mediaToCopy)
{
    for (int step = 0; step < kSteps; ++step)
        if (!RunStep(step, mediaToCopy))
            return false;
    return Finish();
}
