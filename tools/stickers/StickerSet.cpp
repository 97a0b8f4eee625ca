/*
 * Finds a drawing by exact folder name and 1-based number in six tables; the range check precedes
 * the array access.
 */
#include "StickerSet.h"

namespace stickers {

StickerDraw FindSticker(std::string_view folder, int number)
{
    for (const StickerFolder* set : {&kEmoji, &kArrow, &kLifestyle, &kSpecialEffect, &kTravel, &kKpop})
        if (folder == set->name && number >= 1 && number <= static_cast<int>(set->drawings.size()))
            return set->drawings[number - 1];
    return nullptr;
}

} // namespace stickers
