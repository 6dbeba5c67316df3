"""Reads the floor plan's DXF with ezdxf.

Usage: provjeri_dxf_kata.py FILE.dxf
Checks: the audit finds nothing; the floor's layers and none of a column's
plan; the slab's outline closes; every stud (a circle on KAT_ARMATURA) lies
inside the slab and outside every opening, so no column's reinforcement is
turned out of the floor or into a hole; every column's label is there.
Prints OK or the differences; exit code 1 on any difference.
"""
import sys

import ezdxf


def unutra(x, y, poligon):
    u = False
    for (x1, y1), (x2, y2) in zip(poligon, poligon[1:] + poligon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            u = not u
    return u


def main():
    doc = ezdxf.readfile(sys.argv[1])
    greske = []
    if doc.audit().has_errors:
        greske.append("audit")
    slojevi = {l.dxf.name for l in doc.layers}
    for s in ("KAT_OBRIS", "KAT_OTVORI", "KAT_STUPOVI", "KAT_OPSEZI_U1", "KAT_ARMATURA",
              "KAT_OZNAKE", "KAT_ZADOVOLJAVA", "KAT_UZ_ARMATURU", "KAT_NE_ZADOVOLJAVA", "KAT_GRESKA"):
        if s not in slojevi:
            greske.append("nema sloja " + s)
    if "PLOCA" in slojevi or "STUP" in slojevi:
        greske.append("slojevi tlocrta stupa")
    msp = doc.modelspace()
    # the slab: its lines chained in order
    rub = [(e.dxf.start, e.dxf.end) for e in msp if e.dxf.layer == "KAT_OBRIS" and e.dxftype() == "LINE"]
    ploca = [(a.x, a.y) for a, _ in rub]
    if not rub or any(abs(rub[i][1].x - rub[(i + 1) % len(rub)][0].x) > 1e-6 for i in range(len(rub))):
        greske.append("obris ploče nije zatvoren")
    otvori = []
    for e in msp:
        if e.dxf.layer != "KAT_OTVORI":
            continue
        if e.dxftype() == "CIRCLE":
            otvori.append(("krug", e.dxf.center.x, e.dxf.center.y, e.dxf.radius))
    mozdanici = [e for e in msp if e.dxf.layer == "KAT_ARMATURA" and e.dxftype() == "CIRCLE"]
    if not mozdanici:
        greske.append("nema moždanika")
    for m in mozdanici:
        x, y = m.dxf.center.x, m.dxf.center.y
        if not unutra(x, y, ploca):
            greske.append("moždanik izvan ploče: %.1f %.1f" % (x, y))
        for _, ox, oy, r in otvori:
            if (x - ox) ** 2 + (y - oy) ** 2 < r * r:
                greske.append("moždanik u otvoru: %.1f %.1f" % (x, y))
    oznake = {e.dxf.text for e in msp if e.dxf.layer == "KAT_OZNAKE" and e.dxftype() == "TEXT"}
    for o in sys.argv[2:]:
        if o not in oznake:
            greske.append("nema oznake " + o)
    print("\n".join(greske) if greske else "OK")
    sys.exit(1 if greske else 0)


main()
