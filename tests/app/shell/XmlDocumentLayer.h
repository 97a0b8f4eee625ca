// The shell's tests use the program's tinyxml2 document layer.
#pragma once

#include "ZEXmlDocumentLayer.h"

using XmlDocumentLayer = CZEXmlDocumentLayer;
