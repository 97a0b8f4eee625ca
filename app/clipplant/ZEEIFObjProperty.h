// CZEEIFObjProperty: the program's wrapper of an engine property bag (the
// presets, new and export property sets the plant asks for). It owns the bag,
// which may be null, and gives it back through the engine when it dies.
// Owned by whoever asked for it; UI thread; dies before the engine unloads.
#pragma once

#include "QFObject.h"

class CVXInterface;
class CVXIFObjProperty;

class CZEEIFObjProperty : public CQFObject {
public:
    CZEEIFObjProperty(CVXIFObjProperty* property, CVXInterface* engine) : m_pProperty(property), m_pEngine(engine) {}
    CZEEIFObjProperty(const CZEEIFObjProperty&) = delete;
    CZEEIFObjProperty& operator=(const CZEEIFObjProperty&) = delete;
    ~CZEEIFObjProperty() override;

    CVXIFObjProperty* GetProperty() const { return m_pProperty; }

private:
    CVXIFObjProperty* m_pProperty;
    CVXInterface* m_pEngine;
};
