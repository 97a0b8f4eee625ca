// UTF-8 test text as the documents' wide strings, for the tests that hand
// names and paths to the documents' calls.
#pragma once

#include <string>

#include <QString>

#include "ZEQtText.h"

inline CVXWString W(const std::string& text) { return ZE_FromQString(QString::fromStdString(text)); }
