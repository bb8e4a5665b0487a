#!/usr/bin/env python3
# Draws the book's two marks into a small font, so that the text view shows them
# instead of empty boxes. Run with Debian's python3-fontforge after changing a drawing:
#   python3 ui/fonts/make-marks-font.py
# and commit QingYouMarks.ttf together with the drawings.
import os
import fontforge

here = os.path.dirname(os.path.abspath(__file__))

font = fontforge.font()
font.encoding = "UnicodeFull"
font.fontname = "QingYouMarks-Regular"
font.familyname = "QingYou Marks"
font.fullname = "QingYou Marks Regular"
font.copyright = "Drawn for this program; free to use with it."
font.em = 1000
font.ascent = 880
font.descent = 120

for codepoint, drawing in ((0xE609, "listmark.svg"), (0xE466, "ornament.svg")):
    glyph = font.createChar(codepoint, "uni%04X" % codepoint)
    glyph.importOutlines(os.path.join(here, drawing))
    glyph.correctDirection()
    glyph.removeOverlap()
    glyph.width = 1000

font.generate(os.path.join(here, "QingYouMarks.ttf"))
