// The platform picture: what the program's image functions call an image
// object is a QImage. Owned by whoever holds it; a QImage may be used on any
// thread, one thread at a time.
#pragma once

#include <QImage>

namespace gdi {
using Image = QImage;
} // namespace gdi
