#!/usr/bin/env python3
"""Gives a free font new family names for a font pack.

The font keeps its glyphs and its Windows name records of licence, copyright
and maker; the records that name the family (name IDs 1-4, 6, 16-18, 21, 22)
and every record of another platform go. New ones give the local family name
under the given Windows language (name IDs 1 and 16) and the English family
name under en-US; without --english the local name is written under en-US
alone.

    rename_font.py --source FONT --out FONT --local NAME
                   [--local-language 0x0412] [--english NAME]
"""

import argparse
import os
import sys

from fontTools.ttLib import TTFont

EN_US = 0x0409
WINDOWS, UNICODE_BMP = 3, 1
# Records that carry the family's name and style (and so, under the OFL, a
# reserved font name of the source).
FAMILY_IDS = {1, 2, 3, 4, 6, 16, 17, 18, 21, 22}


def english_name(names, name_id):
    for record in names.names:
        if record.nameID == name_id and record.platformID == WINDOWS and record.langID == EN_US:
            return record.toUnicode()
    return None


def postscript_name(english, style):
    # PostScript names are printable ASCII without spaces or brackets.
    allowed = "".join(c for c in english if 33 <= ord(c) <= 126 and c not in "[](){}<>/%")
    suffix = "".join(c for c in style if c.isalnum())
    return f"{allowed or 'Font'}-{suffix}"[:63]


def rename(font, local, local_language, english):
    names = font["name"]
    # Name ID 2 must stay one of the four basic styles the other tables
    # describe; ID 17 keeps the finer one (NanumSquareB: "Regular" / "Bold").
    style = english_name(names, 2) or "Regular"
    typographic_style = english_name(names, 17) or style
    # Mac-platform records would otherwise keep the old names alive.
    names.names = [r for r in names.names if r.nameID not in FAMILY_IDS and r.platformID == WINDOWS]

    def set_family(family, language):
        full = family.rstrip() if typographic_style == "Regular" else f"{family.rstrip()} {typographic_style}"
        for name_id, text in ((1, family), (2, style), (4, full), (16, family), (17, typographic_style)):
            names.setName(text, name_id, WINDOWS, UNICODE_BMP, language)

    latin = english if english is not None else local
    set_family(latin, EN_US)
    if english is not None and local_language != EN_US:
        set_family(local, local_language)
    ps = postscript_name(latin, typographic_style)
    names.setName(ps, 6, WINDOWS, UNICODE_BMP, EN_US)
    names.setName(f"{ps};qorvantel", 3, WINDOWS, UNICODE_BMP, EN_US)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--local", required=True)
    parser.add_argument("--local-language", default="0x0412", type=lambda t: int(t, 0))
    parser.add_argument("--english")
    args = parser.parse_args()

    # Lazy loading leaves every table but "name" as the source's bytes; the
    # source's time stamp is kept, so that every build writes the same file.
    font = TTFont(args.source, lazy=True, recalcTimestamp=False)
    rename(font, args.local, args.local_language, args.english)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    temporary = args.out + ".part"
    font.save(temporary, reorderTables=False)
    os.replace(temporary, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
