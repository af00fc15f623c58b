#!/usr/bin/env python3
"""Turns the npm font packages into static TrueType files with one family name and real weights.

Qt ignores the weight axis of a variable font and registers odd family names for the per-weight
web fonts, so every weight we draw with becomes its own static file named "Nunito" or "Fredoka".
"""
import sys
from pathlib import Path

from fontTools.merge import Merger
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.varLib import instancer

NUNITO_WEIGHTS = (400, 600, 700, 800)
FREDOKA_WEIGHTS = (500, 600)
SUBSETS = ("latin", "latin-ext")
PAUSE_SIGN = 0x23F8
WEIGHT_NAMES = {400: "Regular", 500: "Medium", 600: "SemiBold", 700: "Bold", 800: "ExtraBold"}


def rename(font: TTFont, family: str, weight: int) -> None:
    style = WEIGHT_NAMES[weight]
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 2, 3, 4, 6, 16, 17, 21, 22, 25):
            names.removeNames(nameID=record.nameID)
    full = f"{family} {style}"
    for name_id, text in ((1, family), (2, "Regular"), (3, f"{family}-{style}"), (4, full),
                          (6, f"{family}-{style}"), (16, family), (17, style)):
        names.setName(text, name_id, 3, 1, 0x409)
    font["OS/2"].usWeightClass = weight
    font["OS/2"].fsSelection = (font["OS/2"].fsSelection & ~0x61) | 0x40  # plain "regular" bits
    font["head"].macStyle = 0


def add_pause_sign(font: TTFont) -> None:
    """Draws the pause sign the running block's pill shows (two bars, figure wide and cap high).

    Neither family has it, so it fell back to the colour emoji font and drew as a coloured box.
    """
    advance = font["hmtx"][font.getBestCmap()[ord("0")]][0]
    top = font["OS/2"].sCapHeight
    bar, gap = round(advance * 0.2), round(advance * 0.2)
    left = (advance - 2 * bar - gap) // 2
    corner = bar // 3
    pen = TTGlyphPen(None)
    for x in (left, left + bar + gap):
        pen.moveTo((x, corner))
        pen.lineTo((x, top - corner))
        pen.qCurveTo((x, top), (x + corner, top))
        pen.lineTo((x + bar - corner, top))
        pen.qCurveTo((x + bar, top), (x + bar, top - corner))
        pen.lineTo((x + bar, corner))
        pen.qCurveTo((x + bar, 0), (x + bar - corner, 0))
        pen.lineTo((x + corner, 0))
        pen.qCurveTo((x, 0), (x, corner))
        pen.closePath()
    name = "uni23F8"
    order = font.getGlyphOrder() + [name]
    font.setGlyphOrder(order)
    font["glyf"].glyphOrder = order
    font["glyf"][name] = pen.glyph()
    font["hmtx"][name] = (advance, left)
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap[PAUSE_SIGN] = name


def save_merged(parts: list, family: str, weight: int, out_dir: Path) -> None:
    tmp = []
    for i, part in enumerate(parts):
        path = out_dir / f".{family}-{weight}-{i}.ttf"
        part.flavor = None
        part.save(path)
        tmp.append(str(path))
    merged = Merger().merge(tmp) if len(tmp) > 1 else TTFont(tmp[0])
    add_pause_sign(merged)
    rename(merged, family, weight)
    merged.save(out_dir / f"{family}-{weight}.ttf")
    for path in tmp:
        Path(path).unlink()


def main() -> int:
    modules, out_dir = Path(sys.argv[1]), Path(sys.argv[2])
    out_dir.mkdir(parents=True, exist_ok=True)
    nunito = modules / "@fontsource-variable/nunito/files"
    for weight in NUNITO_WEIGHTS:
        parts = [instancer.instantiateVariableFont(TTFont(nunito / f"nunito-{s}-wght-normal.woff2"),
                                                   {"wght": weight}) for s in SUBSETS]
        save_merged(parts, "Nunito", weight, out_dir)
    fredoka = modules / "@fontsource/fredoka/files"
    for weight in FREDOKA_WEIGHTS:
        parts = [TTFont(fredoka / f"fredoka-{s}-{weight}-normal.woff2") for s in SUBSETS]
        save_merged(parts, "Fredoka", weight, out_dir)
    return 0


if __name__ == "__main__":
    sys.exit(main())
