// A document layer over tinyxml2 for the shell's tests: each kind checks its
// root name and "Version" as the program's files carry them, and writes
// through the atomic file writer. Registered while it lives.
#pragma once

#include <memory>

#include "ZEDocumentLayer.h"

class XmlDocumentLayer final : public CZEDocumentLayer {
public:
    XmlDocumentLayer() { ZE_SetDocumentLayer(this); }
    ~XmlDocumentLayer() override { ZE_SetDocumentLayer(nullptr); }
    std::unique_ptr<CZEProjDoc> NewDoc(EZE_DOC_KIND kind) override;
};
