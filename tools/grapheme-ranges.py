#!/usr/bin/env python3
"""Writes core/ui/GraphemeRanges.h: the code point ranges that never start a character of
their own (combining marks and other extenders) and the spacing marks, from the Unicode
data of Python's unicodedata module. Run it from the repository's root after a Python with a
newer Unicode version is installed; then clang-format the file."""
import unicodedata

# Other_Grapheme_Extend, the tag characters and the emoji skin-tone modifiers also extend
# the character before them.
OTHER_EXTEND = set([0x09BE, 0x09D7, 0x0B3E, 0x0B57, 0x0BBE, 0x0BD7, 0x0CC2, 0x0CD5, 0x0CD6,
                    0x0D3E, 0x0D57, 0x0DCF, 0x0DDF, 0x1B35, 0x200C, 0x302E, 0x302F, 0xFF9E,
                    0xFF9F, 0x1D165, 0x1D16E, 0x1D16F, 0x1D170, 0x1D171, 0x1D172]
                   + list(range(0xE0020, 0xE0080)) + list(range(0x1F3FB, 0x1F400)))


def ranges(pred):
    out, start = [], None
    for cp in range(0x110001):
        if cp <= 0x10FFFF and pred(cp):
            if start is None:
                start = cp
        elif start is not None:
            out.append((start, cp - 1))
            start = None
    return out


def table(name, rs):
    body = ", ".join("{0x%X, 0x%X}" % r for r in rs)
    return "inline constexpr CodeRange %s[] = {%s};\n" % (name, body)


extend = ranges(lambda c: unicodedata.category(chr(c)) in ("Mn", "Me") or c in OTHER_EXTEND)
spacing = ranges(lambda c: unicodedata.category(chr(c)) == "Mc" and c not in OTHER_EXTEND)
with open("core/ui/GraphemeRanges.h", "w") as f:
    f.write("// Code point ranges for the character boundaries of typed text (Unicode %s),\n"
            "// written by tools/grapheme-ranges.py: do not edit by hand.\n" % unicodedata.unidata_version)
    f.write("#pragma once\n\n#include <cstdint>\n\nnamespace mx::grapheme {\n\n")
    f.write("struct CodeRange {\n    std::uint32_t first, last;\n};\n\n")
    f.write("/// Marks and extenders: part of the character before them.\n")
    f.write(table("kExtend", extend))
    f.write("\n/// Spacing marks: part of the character before them too.\n")
    f.write(table("kSpacingMark", spacing))
    f.write("\n}  // namespace mx::grapheme\n")
