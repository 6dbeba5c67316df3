#!/usr/bin/python3
"""Reads a .docx with python-docx and prints what a reader sees as JSON: the
paragraphs of style Title and Heading 1, the captions (in table cells too), every
table's cell texts, those of the tables inside table cells, the number of inline
pictures, their printed widths (EMU) and the drawing ids (wp:docPr) in document order."""
import json
import sys

import docx

d = docx.Document(sys.argv[1])
WP = "{http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing}"
print(json.dumps({
    "naslovi": [p.text for p in d.paragraphs if p.style.name == "Title"],
    "poglavlja": [p.text for p in d.paragraphs if p.style.name.startswith("Heading 1")],
    "tablice": [[[c.text for c in r.cells] for r in t.rows] for t in d.tables],
    "ugnijezdene": [[[c.text for c in r.cells] for r in u.rows]
                    for t in d.tables for r in t.rows for c in r.cells for u in c.tables],
    "natpisi": [p.text for p in d.paragraphs if p.style.name == "Caption"] +
               [p.text for t in d.tables for r in t.rows for c in r.cells for p in c.paragraphs
                if p.style.name == "Caption"],
    "slike": len(d.inline_shapes),
    "sirine_slika": [s.width for s in d.inline_shapes],
    "docPr": [e.get("id") for e in d.element.body.iter(WP + "docPr")],
}, ensure_ascii=False))
