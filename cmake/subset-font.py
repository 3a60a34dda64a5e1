#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Cuts a font file to the part of it that the app carries.

    subset-font.py IN OUT --unicodes=RANGES [--letters-of=FILE.ts] [--font-number=N]
                   [--without-ligatures-of=RANGES] [--family=NAME]

--unicodes: the characters kept, as fontTools' --unicodes takes them ("*"
for all). --letters-of: the CJK letters and signs (U+2E80 and up) that the
translations of a Qt .ts file use are kept too, so that a face of tens of
thousands of letters is carried with the few hundred the app shows.
--font-number: the face of a collection (.ttc) to cut. --without-ligatures-of: characters that stay, but every ligature
taking one of them goes (for the emoji: a skin-tone modifier then shows as
its swatch beside the emoji it follows, and the tinted emoji, half of the
file, stay behind). --family: a family name of its own for the cut, so that
the device's whole face of the same name does not stand in for it (and a
face whose licence reserves its name for the files as they come is not
cut under it).
Layout features and the copyright and licence lines are kept. The cut is
dated by SOURCE_DATE_EPOCH where it is set, else by the font it is cut
from, so that the same font cuts to the same bytes on every machine.
"""
import argparse
import os

from fontTools import subset
from fontTools.ttLib import TTFont


def code_points(ranges):
    return None if ranges.strip() == "*" else subset.parse_unicodes(ranges)


def ligatures_taking(font, glyphs):
    """The ligature glyphs with one of `glyphs` among their components."""
    found = set()
    if "GSUB" not in font:
        return found
    for lookup in font["GSUB"].table.LookupList.Lookup:
        for table in lookup.SubTable:
            if lookup.LookupType == 7:
                table = table.ExtSubTable
            for first, ligatures in getattr(table, "ligatures", {}).items():
                for ligature in ligatures:
                    if first in glyphs or any(c in glyphs for c in ligature.Component):
                        found.add(ligature.LigGlyph)
    return found


def letters_of(ts):
    """The code points from U+2E80 up in the translations of a .ts file."""
    import xml.etree.ElementTree as ET
    found = set()
    for t in ET.parse(ts).getroot().iter("translation"):
        for text in [t.text or ""] + [n.text or "" for n in t.iter("numerusform")]:
            found |= {ord(c) for c in text if ord(c) >= 0x2E80}
    return found


def options(closure=True):
    o = subset.Options()
    o.layout_features = ["*"]
    o.name_IDs = ["*"]
    o.name_languages = ["*"]
    o.layout_closure = closure
    return o


def rename(font, family):
    """Names the font `family` in every name record, keeping its style (the
    legacy one: a semibold face of the "Regular" style stays regular)."""
    names = font["name"]
    style = names.getDebugName(2) or "Regular"
    full = family if style == "Regular" else family + " " + style
    for nameID in (16, 17, 21, 22):
        names.removeNames(nameID=nameID)
    for record in list(names.names):
        if record.nameID == 1:
            names.setName(family, 1, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 4:
            names.setName(full, 4, record.platformID, record.platEncID, record.langID)
        elif record.nameID in (3, 6):
            names.setName(full.replace(" ", ""), record.nameID, record.platformID, record.platEncID, record.langID)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("input")
    parser.add_argument("output")
    parser.add_argument("--unicodes", required=True)
    parser.add_argument("--letters-of")
    parser.add_argument("--font-number", type=int, default=0)
    parser.add_argument("--without-ligatures-of")
    parser.add_argument("--family")
    args = parser.parse_args()

    dated = "SOURCE_DATE_EPOCH" in os.environ
    font = TTFont(args.input, fontNumber=args.font_number, recalcTimestamp=dated) if args.input.endswith(".ttc") else TTFont(args.input, recalcTimestamp=dated)
    kept = code_points(args.unicodes)
    if args.letters_of and kept is not None:
        kept = sorted(set(kept) | letters_of(args.letters_of))
    first = subset.Subsetter(options())
    first.populate(unicodes=sorted(font.getBestCmap()) if kept is None else kept)
    first.subset(font)
    if args.without_ligatures_of:
        # Cut again: every glyph the first cut kept but those ligatures, with
        # no closure over the layout to bring them back.
        cmap = font.getBestCmap()
        without = {cmap[u] for u in code_points(args.without_ligatures_of) or [] if u in cmap}
        dropped = ligatures_taking(font, without)
        second = subset.Subsetter(options(closure=False))
        second.populate(glyphs=[g for g in font.getGlyphOrder() if g not in dropped], unicodes=sorted(cmap))
        second.subset(font)
    if args.family:
        rename(font, args.family)
    font.save(args.output)


if __name__ == "__main__":
    main()
