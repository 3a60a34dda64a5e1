#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Prints the text of an EPUB's page as a text converter finds it: the
# XHTML's text, the art's SVG left out, blanks run together.
# Usage: epub-text.py PAGE.xhtml
import sys
import xml.etree.ElementTree as ET

XHTML = "{http://www.w3.org/1999/xhtml}"
SVG = "{http://www.w3.org/2000/svg}"


def text(e):
    if e.tag.startswith(SVG):
        return ""
    out = e.text or ""
    for child in e:
        out += text(child) + (child.tail or "")
    return out


body = ET.parse(sys.argv[1]).getroot().find(XHTML + "body")
print(" ".join(text(body).split()))
