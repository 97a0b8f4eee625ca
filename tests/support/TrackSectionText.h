// The timeline's track section as the project file holds it, printed: what
// the timeline's tests compare before and after an edit, its undo and redo.
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "ZEClipMgr.h"
#include "ZEItemData.h"
#include "ZETrackClipStates.h"
#include "ZETrackDockWnd.h"
#include "ZETrackItem.h"
#include "ZEXmlTextWriter.h"

namespace vxtest {

inline std::string SavedTrackSection(CZETrackDockWnd* dock)
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("CRProject");
    document.InsertEndChild(root);
    EXPECT_EQ(dock->SaveXml(root), 1);
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return printer.CStr();
}

// An item's "CRTrackClip" (the item at index of its row), linked last
// under parent; the item's answer.
inline int WriteItemXml(CZETrackItem* item, tinyxml2::XMLElement* parent, int index)
{
    CZETrackClipStates states(ZE_GetClipMgr(), item->m_pRow);
    CZEXmlTextWriter out(1);
    const int answer = item->WriteXml(out, states.At(index));
    EXPECT_TRUE(ZE_InsertParsedElement(parent, out.Text()));
    return answer;
}

} // namespace vxtest
