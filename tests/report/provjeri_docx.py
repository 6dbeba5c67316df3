#!/usr/bin/python3
"""Reads a .docx with Python's own zipfile and XML parser and prints a JSON summary:
entry names in order, a CRC test, parse errors, relationship ids used but not defined,
relationship targets that do not exist. Extracts the parts into a folder when one is given."""
import json
import sys
import zipfile
import xml.dom.minidom

R_NS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"


def main():
    path = sys.argv[1]
    out = sys.argv[2] if len(sys.argv) > 2 else None
    res = {"names": [], "testzip": None, "errors": [], "rels": {}, "unresolved": [], "missing": []}
    with zipfile.ZipFile(path) as z:
        res["names"] = z.namelist()
        res["testzip"] = z.testzip()
        if out:
            z.extractall(out)
        docs = {}
        for n in res["names"]:
            if n.endswith(".xml") or n.endswith(".rels"):
                try:
                    docs[n] = xml.dom.minidom.parseString(z.read(n))
                except Exception as e:  # noqa: BLE001
                    res["errors"].append(f"{n}: {e}")
        rels = docs.get("word/_rels/document.xml.rels")
        if rels is not None:
            for r in rels.getElementsByTagName("Relationship"):
                res["rels"][r.getAttribute("Id")] = r.getAttribute("Target")
                if "word/" + r.getAttribute("Target") not in res["names"]:
                    res["missing"].append(r.getAttribute("Target"))
        pkg = docs.get("_rels/.rels")
        if pkg is not None:
            for r in pkg.getElementsByTagName("Relationship"):
                if r.getAttribute("Target") not in res["names"]:
                    res["missing"].append(r.getAttribute("Target"))
        for n in ("word/document.xml", "word/footer1.xml"):
            d = docs.get(n)
            if d is None:
                continue
            for el in d.getElementsByTagName("*"):
                for i in range(el.attributes.length):
                    a = el.attributes.item(i)
                    if a.namespaceURI == R_NS or a.name.startswith("r:"):
                        if a.value not in res["rels"]:
                            res["unresolved"].append(a.value)
    print(json.dumps(res))


main()
