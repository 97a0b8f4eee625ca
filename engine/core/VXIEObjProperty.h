// CVXIEObjProperty: a property bag handed to the host (CVXIFObjProperty) over
// the engine's CVXRClipProperty, of which it holds one counted reference.
// Made by the named commands (and by Get of a nested bag), deleted by
// ReleaseObjProperty; user-interface thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXIFObjProperty.h"

class CVXRClipProperty;

class VX_API CVXIEObjProperty : public CVXIFObjProperty {
public:
    // Over a new empty property set.
    CVXIEObjProperty();
    // Takes one reference of its own on bag (null: a new empty set).
    explicit CVXIEObjProperty(CVXRClipProperty* bag);
    CVXIEObjProperty(const CVXIEObjProperty&) = delete;
    CVXIEObjProperty& operator=(const CVXIEObjProperty&) = delete;
    ~CVXIEObjProperty() override;

    int Get(const char* name, short type, void* out, int* size) override;
    int Reserved1() override { return 0; }
    int Set(const char* name, short type, const void* value) override;
    int Reserved2() override { return 0; }
    void Delete(const char* name) override;
    void Refresh() override;
    // Properties that hold a value or data.
    int GetCount() override;
    const char* GetName(int index) override;

    CVXRClipProperty* GetBag() const { return m_pBag; }

private:
    // The framework's set keeps a cleared name with no value: such entries
    // are not the bag's properties.
    bool IsPresent(int frameworkIndex) const;
    int PresentCount() const;
    // The framework index of the index-th property, walked from the last
    // answer when it still stands, so reading every name in turn is linear.
    int WalkTo(int index);
    // The framework index of name, -1 when absent.
    int PresentAt(const char* name) const;

    CVXRClipProperty* m_pBag = nullptr;
    // The last answer of WalkTo: the index-th property stood at framework
    // index at, the set holding count entries after the bag's changes-th
    // change. A set changed through the bag since, grown, or without that
    // entry is walked from the start (writes that bypass the bag and neither
    // add entries nor touch that one are not seen).
    struct SWalk {
        int index = -1;
        int at = -1;
        int count = -1;
        const char* name = nullptr;
        uint64_t changes = 0;
    } m_walk;
};
