// CZEXmlDocumentLayer: the program's document layer over tinyxml2. Each kind
// checks its root name and "Version" as the program's files carry them
// (projects, favourites and settings within their version ranges, user styles
// with any version) and writes through the atomic file writer. Registered as
// the document layer while it lives, unless another layer was registered
// first (which then stays). Owned by the environment; tests make their own.
#pragma once

#include <memory>

#include "ZEDocumentLayer.h"

class CZEXmlDocumentLayer final : public CZEDocumentLayer {
public:
    CZEXmlDocumentLayer();
    CZEXmlDocumentLayer(const CZEXmlDocumentLayer&) = delete;
    CZEXmlDocumentLayer& operator=(const CZEXmlDocumentLayer&) = delete;
    ~CZEXmlDocumentLayer() override;
    std::unique_ptr<CZEProjDoc> NewDoc(EZE_DOC_KIND kind) override;
};
