// The sticker drawings by folder: each folder of the sticker pack has its
// drawings in numbering order (01.png is the first). Constant tables; any
// thread.
#pragma once

#include <span>
#include <string_view>

class QPainter;

namespace stickers {

// Draws one sticker into the 100 x 100 design space on a clear canvas.
using StickerDraw = void (*)(QPainter&);

struct StickerFolder {
    const char* name;
    std::span<const StickerDraw> drawings;
};

extern const StickerFolder kEmoji;
extern const StickerFolder kArrow;
extern const StickerFolder kLifestyle;
extern const StickerFolder kSpecialEffect;
extern const StickerFolder kTravel;
extern const StickerFolder kKpop;

// The drawing of number (1 for 01.png) in the folder of that name; null when
// there is none.
StickerDraw FindSticker(std::string_view folder, int number);

} // namespace stickers
