"""Reads a DXF of the plan with ezdxf and compares it with the engine's numbers.

Usage: provjeri_dxf.py FILE.dxf EXPECTED.txt
EXPECTED.txt: "u1 <mm>", "sloj <layer of the studs>", "r <stud radius>",
"tekst <a text that must be there>", "duljina <layer> <mm>" (lines and arcs
of the layer add up to it), "otvor x y a b" or "otvor x y D" per opening,
"visine <labels> <title>" (text heights in mm: dimensions and labels, a notice
1.25 times, the title), "krak x1 y1 x2 y2" per rail (its line on KRAKOVI, when
any is given) and one "x y" line per stud centre.
Always: the file plain ASCII, every character beyond it written as U+XXXX escapes (texts
are compared decoded), no entity written twice, the diameter sign Ø, no text
of the plan's TEKST layer (labels, message, legend) crossed by a dimension line,
every text (but the title) aligned by its middle and inside the extents, the labels "u1 (2d)" and "uout" clear of perimeters, openings, sector lines,
rails, studs and the column, and in the section clear of the perimeters' lines
and the bars (texts measured in Arial's widths);
each opening on the plan is its outline and one hatch polyline, every vertex
inside an opening, a section's opening faces one polyline each, an A-A
mark one polyline, and sector lines from the column's face outwards.
Prints OK or the differences; exit code 1 on any difference.
"""
import math
import sys

import ezdxf
from PIL import ImageFont


def duljina(e):
    if e.dxftype() == "LINE":
        return math.hypot(e.dxf.end.x - e.dxf.start.x, e.dxf.end.y - e.dxf.start.y)
    if e.dxftype() == "CIRCLE":
        return 2 * math.pi * e.dxf.radius
    kut = (e.dxf.end_angle - e.dxf.start_angle) % 360.0
    return math.radians(kut) * e.dxf.radius


def sijece(x1, y1, x2, y2, bx1, by1, bx2, by2):
    """Whether the segment crosses the box (Liang-Barsky)."""
    t0, t1 = 0.0, 1.0
    dx, dy = x2 - x1, y2 - y1
    for p, q in ((-dx, x1 - bx1), (dx, bx2 - x1), (-dy, y1 - by1), (dy, by2 - y1)):
        if p == 0:
            if q < 0:
                return False
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
    return t0 <= t1


# Liberation Sans has Arial's widths: a text's box as a CAD program sets it.
FONT = ImageFont.truetype("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", 1000)
VELIKA = (FONT.getbbox("H")[3] - FONT.getbbox("H")[1]) / 1000.0


def tekst(e):
    """The text as a reader shows it: its U+XXXX escapes decoded."""
    return ezdxf.decode_dxf_unicode(e.dxf.text)


def okvir(e):
    """The box of a TEXT: by its alignment point, capitals of its height, descenders."""
    h = e.dxf.height
    w = FONT.getlength(tekst(e)) / 1000.0 * h / VELIKA
    ha, va = e.dxf.get("halign", 0), e.dxf.get("valign", 0)
    p = e.dxf.align_point if (ha or va) else e.dxf.insert
    x = p.x - w * {1: 0.5, 2: 1.0}.get(ha, 0.0)
    y = p.y - {1: -0.3 * h, 2: 0.5 * h, 3: h}.get(va, 0.0)  # the baseline
    return (x, y - 0.3 * h, x + w, y + h)


def crte(e):
    """The entity as straight segments (arcs in steps of at most 3 degrees)."""
    t = e.dxftype()
    if t == "LINE":
        return [(e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y)]
    if t in ("ARC", "CIRCLE"):
        a1 = math.radians(e.dxf.start_angle) if t == "ARC" else 0.0
        a2 = math.radians(e.dxf.end_angle) if t == "ARC" else 2 * math.pi
        if a2 <= a1:
            a2 += 2 * math.pi
        n = max(1, int(math.degrees(a2 - a1) / 3) + 1)
        c, r = e.dxf.center, e.dxf.radius
        p = [(c.x + r * math.cos(a1 + (a2 - a1) * i / n), c.y + r * math.sin(a1 + (a2 - a1) * i / n))
             for i in range(n + 1)]
        return [p[i] + p[i + 1] for i in range(n)]
    if t == "POLYLINE":
        p = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
        if e.is_closed and p:
            p.append(p[0])
        return [p[i] + p[i + 1] for i in range(len(p) - 1)]
    return []


def main():
    doc = ezdxf.readfile(sys.argv[1])
    greske = []
    with open(sys.argv[1], "rb") as f:
        if any(b > 0x7F for b in f.read()):
            greske.append("znak izvan ASCII")
    aud = doc.audit()
    if aud.has_errors:
        greske += ["audit: %s" % e.message for e in aud.errors]
    ocek = {"centri": [], "tekst": [], "duljina": []}
    for red in open(sys.argv[2], encoding="utf-8"):
        d = red.split(maxsplit=1)
        if not d:
            continue
        if d[0] == "tekst":
            ocek["tekst"].append(d[1].rstrip("\n"))
        elif d[0] in ("u1", "r"):
            ocek[d[0]] = float(d[1])
        elif d[0] == "duljina":
            sloj, mm = d[1].split()
            ocek["duljina"].append((sloj, float(mm)))
        elif d[0] == "otvor":
            ocek.setdefault("otvori", []).append([float(v) for v in d[1].split()])
        elif d[0] == "sloj":
            ocek["sloj"] = d[1].strip()
        elif d[0] == "krak":
            ocek.setdefault("krakovi", []).append([float(v) for v in d[1].split()])
        elif d[0] == "visine":
            ocek["visine"] = [float(v) for v in d[1].split()]
        else:
            ocek["centri"].append((float(d[0]), float(d[1])))

    msp = doc.modelspace()
    for ime in ("PLOCA", "STUP", "OPSEG_U1", "OPSEG_UOUT", "KRAKOVI", "MOZDANICI",
                "VILICE", "KOTE", "TEKST"):
        if not doc.layers.has_entry(ime):
            greske.append("nema sloja " + ime)
    if doc.layers.get("OPSEG_U1").dxf.linetype != "CRTKANO":
        greske.append("u1 nije crtkan")

    u1 = [e for e in msp.query("LINE ARC CIRCLE") if e.dxf.layer == "OPSEG_U1"]
    L = sum(duljina(e) for e in u1)
    if "u1" in ocek and not any(e.dxftype() != "LINE" for e in u1):
        greske.append("u1 bez lukova")
    if "u1" in ocek and abs(L - ocek["u1"]) > 1.0:
        greske.append("u1 %.3f, ocekivano %.3f" % (L, ocek["u1"]))

    krugovi = [e for e in msp.query("CIRCLE") if e.dxf.layer == ocek.get("sloj")]
    if len(krugovi) != len(ocek["centri"]):
        greske.append("sipki %d, ocekivano %d" % (len(krugovi), len(ocek["centri"])))
    for e in krugovi:
        if abs(e.dxf.radius - ocek["r"]) > 1e-6:
            greske.append("polumjer %.4f" % e.dxf.radius)
            break
    preostali = [(e.dxf.center.x, e.dxf.center.y) for e in krugovi]
    for x, y in ocek["centri"]:
        najbliza = min(preostali, key=lambda c: math.hypot(c[0] - x, c[1] - y), default=None)
        if najbliza is None or math.hypot(najbliza[0] - x, najbliza[1] - y) > 0.01:
            greske.append("nema sipke u (%.3f, %.3f)" % (x, y))
            continue
        preostali.remove(najbliza)

    if "krakovi" in ocek:
        linije = [(e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y)
                for e in msp.query("LINE") if e.dxf.layer == "KRAKOVI"]
        if len(linije) != len(ocek["krakovi"]):
            greske.append("krakova %d, ocekivano %d" % (len(linije), len(ocek["krakovi"])))
        for x1, y1, x2, y2 in ocek["krakovi"]:
            def odmak(c):
                return min(max(math.hypot(c[0] - x1, c[1] - y1), math.hypot(c[2] - x2, c[3] - y2)),
                           max(math.hypot(c[0] - x2, c[1] - y2), math.hypot(c[2] - x1, c[3] - y1)))
            najbliza = min(linije, key=odmak, default=None)
            if najbliza is None or odmak(najbliza) > 0.01:
                greske.append("nema kraka (%.3f, %.3f)-(%.3f, %.3f)" % (x1, y1, x2, y2))
                continue
            linije.remove(najbliza)

    for sloj, mm in ocek["duljina"]:
        L = sum(duljina(e) for e in msp.query("LINE ARC CIRCLE") if e.dxf.layer == sloj)
        if abs(L - mm) > 1.0:
            greske.append("%s %.3f, ocekivano %.3f" % (sloj, L, mm))

    vidjeni = set()
    for e in msp:
        t = e.dxftype()
        if t == "LINE":
            a = sorted([(round(e.dxf.start.x, 3), round(e.dxf.start.y, 3)),
                        (round(e.dxf.end.x, 3), round(e.dxf.end.y, 3))])
            k = (t, e.dxf.layer, tuple(a))
        elif t in ("CIRCLE", "ARC"):
            k = (t, e.dxf.layer, round(e.dxf.center.x, 3), round(e.dxf.center.y, 3),
                 round(e.dxf.radius, 3), round(e.dxf.start_angle, 3) if t == "ARC" else 0)
        elif t == "POLYLINE":
            k = (t, e.dxf.layer, tuple((round(v.dxf.location.x, 3), round(v.dxf.location.y, 3))
                                       for v in e.vertices))
        elif t == "TEXT":
            k = (t, e.dxf.layer, round(e.dxf.insert.x, 3), round(e.dxf.insert.y, 3), e.dxf.text)
        else:
            continue
        if k in vidjeni:
            greske.append("dvaput: %r" % (k,))
            break
        vidjeni.add(k)
    if any("@" in e.dxf.text or "%%c" in e.dxf.text for e in msp.query("TEXT")):
        greske.append("znak promjera kao @ ili %%c")

    # One height for each kind of text, whatever the plan's size: dimensions and
    # labels, a notice 1.25 times as tall, the title.
    if "visine" in ocek:
        natpis, naslov = ocek["visine"]
        for e in msp.query("TEXT"):
            sloj = e.dxf.layer.replace("PRESJEK_", "")
            dopustene = [naslov] if sloj == "NASLOV" else [natpis] if sloj == "KOTE" else [natpis, 1.25 * natpis]
            if not any(abs(e.dxf.height - v) < 1e-6 for v in dopustene):
                greske.append("visina %.4f teksta %r" % (e.dxf.height, tekst(e)))

    kote = [e for e in msp.query("LINE") if e.dxf.layer == "KOTE"]
    for e in msp.query("TEXT"):
        if e.dxf.layer != "TEKST":
            continue
        if any(sijece(k.dxf.start.x, k.dxf.start.y, k.dxf.end.x, k.dxf.end.y, *okvir(e)) for k in kote):
            greske.append("kota preko teksta %r" % e.dxf.text)

    # Each text of the drawing placed by its middle, as the layout placed it.
    for e in msp.query("TEXT"):
        if e.dxf.layer != "NASLOV" and (e.dxf.get("valign", 0) != 2 or e.dxf.get("halign", 0) > 2):
            greske.append("tekst %r nije poravnat po sredini" % e.dxf.text)

    # The extents hold every text whole (a reader that shows the extents cuts no text).
    emin, emax = doc.header["$EXTMIN"], doc.header["$EXTMAX"]
    for e in msp.query("TEXT"):
        o, d = okvir(e), 0.2 * e.dxf.height
        if o[0] < emin[0] - d or o[2] > emax[0] + d or o[1] < emin[1] - d - 0.3 * e.dxf.height or \
                o[3] > emax[1] + d:
            greske.append("tekst %r izvan granica crteza" % e.dxf.text)

    # The perimeter labels keep off every line of the plan's geometry.
    geometrija = []
    for e in msp:
        if e.dxf.layer not in ("OPSEG_U1", "OPSEG_UOUT", "OPSEG_U1_NEUCINKOVIT",
                               "OPSEG_UOUT_NEUCINKOVIT", "OTVORI", "SEKTORI_OTVORA", "KRAKOVI",
                               "MOZDANICI", "VILICE", "STUP"):
            continue
        if e.dxftype() == "CIRCLE" and e.dxf.layer in ("MOZDANICI", "VILICE"):
            geometrija.append(("krug", e.dxf.center.x, e.dxf.center.y, e.dxf.radius))
        else:
            geometrija += [("crta",) + c for c in crte(e)]
    # in the section, beside their lines, clear of both lines and the studs' bars
    presjek = [("crta",) + c for e in msp if e.dxf.layer in (
        "PRESJEK_OPSEG_U1", "PRESJEK_OPSEG_UOUT", "PRESJEK_MOZDANICI", "PRESJEK_VILICE") for c in crte(e)]
    for e in msp.query("TEXT"):
        if tekst(e) not in ("u1 (2d)", "uout"):
            continue
        if e.dxf.layer == "TEKST":
            prepreke = geometrija
        elif e.dxf.layer in ("PRESJEK_OPSEG_U1", "PRESJEK_OPSEG_UOUT"):
            prepreke = presjek
        else:
            continue
        x1, y1, x2, y2 = okvir(e)
        for g in prepreke:
            if g[0] == "crta" and sijece(g[1], g[2], g[3], g[4], x1, y1, x2, y2) or \
                    g[0] == "krug" and math.hypot(max(x1 - g[1], 0, g[1] - x2),
                                                  max(y1 - g[2], 0, g[2] - y2)) < g[3]:
                greske.append("natpis %r na crtezu" % e.dxf.text)
                break

    # the axis cross two lines; each A-A mark with its arrow one polyline
    if len([e for e in msp.query("LINE") if e.dxf.layer == "OSI"]) > 2:
        greske.append("oznake presjeka u komadima")

    # sector lines start at the column's face, as the plan shows them
    for st in [e for e in msp if e.dxf.layer == "STUP"]:
        if st.dxftype() == "CIRCLE":
            c, r = st.dxf.center, st.dxf.radius
            unutra = lambda x, y: math.hypot(x - c.x, y - c.y) < r - 0.01
        elif st.dxftype() == "POLYLINE":
            v = [(p.dxf.location.x, p.dxf.location.y) for p in st.vertices]
            x1, x2 = min(p[0] for p in v), max(p[0] for p in v)
            y1, y2 = min(p[1] for p in v), max(p[1] for p in v)
            unutra = lambda x, y: x1 + 0.01 < x < x2 - 0.01 and y1 + 0.01 < y < y2 - 0.01
        else:
            continue
        for e in msp.query("LINE"):
            if e.dxf.layer == "SEKTORI_OTVORA" and any(unutra(p.x, p.y) for p in (e.dxf.start, e.dxf.end)):
                greske.append("crta sektora u stupu")

    otvori = ocek.get("otvori", [])

    def u_otvoru(x, y):
        for o in otvori:
            if len(o) == 3 and math.hypot(x - o[0], y - o[1]) <= o[2] / 2 + 0.05:
                return True
            if len(o) == 4 and abs(x - o[0]) <= o[2] / 2 + 0.05 and abs(y - o[1]) <= o[3] / 2 + 0.05:
                return True
        return False

    na_otvorima = [e for e in msp if e.dxf.layer == "OTVORI" and e.dxftype() != "TEXT"]
    if len(na_otvorima) != 2 * len(otvori) or any(e.dxftype() != "POLYLINE" for e in na_otvorima):
        greske.append("otvori: %d entiteta za %d otvora" % (len(na_otvorima), len(otvori)))
    for e in na_otvorima:
        if e.dxftype() == "POLYLINE" and not all(u_otvoru(v.dxf.location.x, v.dxf.location.y)
                                                 for v in e.vertices):
            greske.append("srafura izvan otvora")
    srafure = [e for e in msp if e.dxf.layer == "PRESJEK_OTVORI" and e.dxftype() != "TEXT"]
    if len(srafure) % 2 or len(srafure) > 2 * len(otvori) or any(
            e.dxftype() != "POLYLINE" for e in srafure):
        greske.append("presjek: %d entiteta srafure" % len(srafure))
    if otvori and not any(len(e.vertices) > 8 for e in na_otvorima if e.dxftype() == "POLYLINE"
                          and e.dxf.flags & 1 == 0):
        greske.append("otvor bez srafure")

    tekstovi = [tekst(e) for e in msp.query("TEXT")]
    for t in ocek["tekst"]:
        if t not in tekstovi:
            greske.append("nema teksta %r" % t)

    print("\n".join(greske) if greske else "OK")
    sys.exit(1 if greske else 0)


main()
