#!/usr/bin/env python3
"""Writes every game sprite as a small SVG into assets/sprites/.

The game loads SVGs through SDL2_image's built-in nanosvg, so the drawings keep to
what it reads well: basic shapes, paths, solid fills and strokes, linear and radial
gradients and opacity. No text, filters, masks, clip paths, CSS or <use>.

Every sprite has the square viewBox 0 0 128 128 and is scaled to its object's size.
Character bodies are light grey so the game's tint gives them their colour; the
eyes are a separate sprite laid over the body at the same size.

Run from anywhere: python3 tools/make_sprites.py
"""

import math
import os
import sys

OUT = os.path.join(os.environ.get("TINT_ASSETS_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"), "sprites")

# Palette: (light, main, dark)
WHITE = ("#FFFFFF", "#EEF1F6", "#9AA3B5")
GREEN = ("#8EF0A8", "#3CCB6A", "#1E8C45")
RED = ("#FF9C95", "#F0504A", "#A82A2A")
BLUE = ("#9CCBFF", "#3C8DF0", "#1F5AB0")
PINK = ("#FFC2E6", "#FF7BC8", "#C2418D")
GOLD = ("#FFE9A0", "#FFC83D", "#C98A12")
VIOLET = ("#D6C2FF", "#9B6BF2", "#5E37B0")
GREY = ("#D8DCE4", "#A9B0BE", "#6B7384")
INK = "#2B2F3A"
OUTLINE = "#5A6070"

COLOURS = {"white": WHITE, "green": GREEN, "red": RED}


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def svg(body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" '
        f'viewBox="0 0 128 128">{d}{body}</svg>\n'
    )


def pc(fraction):
    # nanosvg reads plain numbers in bounding-box gradients as pixels; percentages work everywhere.
    return f"{fmt(fraction * 100)}%"


def lin(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (
        f'<linearGradient id="{gid}" x1="{pc(x1)}" y1="{pc(y1)}" x2="{pc(x2)}" y2="{pc(y2)}">{s}</linearGradient>'
    )


def rad(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{gid}" cx="{pc(cx)}" cy="{pc(cy)}" r="{pc(r)}">{s}</radialGradient>'


def attrs(fill=None, stroke=None, sw=None, op=None, extra=""):
    a = []
    a.append(f'fill="{fill}"' if fill else 'fill="none"')
    if stroke:
        a.append(f'stroke="{stroke}"')
        a.append(f'stroke-width="{sw if sw is not None else 4}"')
        a.append('stroke-linejoin="round" stroke-linecap="round"')
    if op is not None:
        a.append(f'opacity="{op}"')
    if extra:
        a.append(extra)
    return " ".join(a)


def circle(cx, cy, r, **kw):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" {attrs(**kw)}/>'


def rect(x, y, w, h, rx=0, **kw):
    return (
        f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" '
        f'rx="{fmt(rx)}" ry="{fmt(rx)}" {attrs(**kw)}/>'
    )


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>'


def poly(points, **kw):
    p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return f'<polygon points="{p}" {attrs(**kw)}/>'


def line(x1, y1, x2, y2, stroke, sw=4, op=None):
    o = f' opacity="{op}"' if op is not None else ""
    return (
        f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" stroke="{stroke}" '
        f'stroke-width="{sw}" stroke-linecap="round"{o}/>'
    )


def group(body, transform="", op=None):
    t = f' transform="{transform}"' if transform else ""
    o = f' opacity="{op}"' if op is not None else ""
    return f"<g{t}{o}>{body}</g>"


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sparkle(cx, cy, r, fill, op=None):
    """Four-pointed twinkle."""
    k = r * 0.28
    d = (
        f"M{fmt(cx)} {fmt(cy - r)} Q{fmt(cx + k)} {fmt(cy - k)} {fmt(cx + r)} {fmt(cy)} "
        f"Q{fmt(cx + k)} {fmt(cy + k)} {fmt(cx)} {fmt(cy + r)} Q{fmt(cx - k)} {fmt(cy + k)} "
        f"{fmt(cx - r)} {fmt(cy)} Q{fmt(cx - k)} {fmt(cy - k)} {fmt(cx)} {fmt(cy - r)}Z"
    )
    return path(d, fill=fill, op=op)


def heart_path(cx, cy, s):
    """Heart centred near (cx, cy), about 2*s wide."""
    return (
        f"M{fmt(cx)} {fmt(cy + s * 0.95)} "
        f"C{fmt(cx - s * 0.2)} {fmt(cy + s * 0.75)} {fmt(cx - s)} {fmt(cy + s * 0.25)} {fmt(cx - s)} {fmt(cy - s * 0.3)} "
        f"C{fmt(cx - s)} {fmt(cy - s * 0.8)} {fmt(cx - s * 0.55)} {fmt(cy - s)} {fmt(cx - s * 0.45)} {fmt(cy - s)} "
        f"C{fmt(cx - s * 0.2)} {fmt(cy - s)} {fmt(cx)} {fmt(cy - s * 0.8)} {fmt(cx)} {fmt(cy - s * 0.55)} "
        f"C{fmt(cx)} {fmt(cy - s * 0.8)} {fmt(cx + s * 0.2)} {fmt(cy - s)} {fmt(cx + s * 0.45)} {fmt(cy - s)} "
        f"C{fmt(cx + s * 0.55)} {fmt(cy - s)} {fmt(cx + s)} {fmt(cy - s * 0.8)} {fmt(cx + s)} {fmt(cy - s * 0.3)} "
        f"C{fmt(cx + s)} {fmt(cy + s * 0.25)} {fmt(cx + s * 0.2)} {fmt(cy + s * 0.75)} {fmt(cx)} {fmt(cy + s * 0.95)}Z"
    )


def key_shape(fill, dark, light):
    """A key lying diagonally, bow top-left."""
    body = circle(40, 40, 22, fill=fill, stroke=dark, sw=5)
    body += circle(40, 40, 9, fill=dark)
    shaft = path("M54 54 L100 100", stroke=dark, sw=15)
    shaft += path("M54 54 L100 100", stroke=fill, sw=8)
    teeth = path("M84 84 L96 72 M96 96 L108 84", stroke=dark, sw=8)
    teeth += path("M84 84 L95 73 M96 96 L107 85", stroke=fill, sw=3)
    shine = path("M28 34 Q32 24 42 22", stroke=light, sw=4)
    return teeth + shaft + body + shine


# ---------------------------------------------------------------- character

BODY_CX, BODY_CY, BODY_RX, BODY_RY = 64, 70, 46, 44
EYE_L, EYE_R, EYE_Y = 50, 78, 62


def body_slice(y1, y2):
    """Path of the body ellipse between heights y1 < y2 (a band wrapped round it)."""

    def half(y):
        dy = (y - BODY_CY) / BODY_RY
        return BODY_RX * math.sqrt(max(0.0, 1 - dy * dy))

    h1, h2 = half(y1), half(y2)
    # On the left half of the ellipse a clockwise arc runs upwards, on the right half downwards.
    return (
        f"M{fmt(BODY_CX - h2)} {fmt(y2)} A{BODY_RX} {BODY_RY} 0 0 1 {fmt(BODY_CX - h1)} {fmt(y1)} "
        f"L{fmt(BODY_CX + h1)} {fmt(y1)} A{BODY_RX} {BODY_RY} 0 0 1 {fmt(BODY_CX + h2)} {fmt(y2)} Z"
    )


def body_defs(gid="body", light="#FFFFFF", mid="#E6E9EF", dark="#C9CED8"):
    return rad(gid, [(0, light), (0.65, mid), (1, dark)], cx=0.4, cy=0.32, r=0.75)


def body_base(fill="url(#body)", outline=OUTLINE, mouth=True, cheeks=True):
    s = ellipse(48, 114, 12, 7, fill="#D3D7DF", stroke=outline, sw=4)
    s += ellipse(80, 114, 12, 7, fill="#D3D7DF", stroke=outline, sw=4)
    s += ellipse(BODY_CX, BODY_CY, BODY_RX, BODY_RY, fill=fill, stroke=outline, sw=4)
    s += ellipse(46, 44, 12, 7, fill="#FFFFFF", op=0.7, extra='transform="rotate(-30 46 44)"')
    if cheeks:
        s += ellipse(38, 80, 7, 4.5, fill="#F2B8C0", op=0.7)
        s += ellipse(90, 80, 7, 4.5, fill="#F2B8C0", op=0.7)
    if mouth:
        s += path("M56 84 Q64 92 72 84", stroke=INK, sw=4)
    return s


def eyes_shape(pupil=INK):
    s = ""
    for x in (EYE_L, EYE_R):
        s += ellipse(x, EYE_Y, 10, 12, fill="#FFFFFF", stroke=INK, sw=3)
        s += circle(x + 2, EYE_Y + 2, 6, fill=pupil)
        s += circle(x + 4, EYE_Y - 1, 2.2, fill="#FFFFFF")
    return s


def skin_plain():
    return body_base()


def skin_barbel():
    """A big dark moustache whose tips curl up past the body, and two long barbels hanging below."""
    s = body_base(mouth=False)
    s += path("M40 88 Q26 100 30 118 M88 88 Q102 100 98 118", stroke=INK, sw=6)
    s += path("M40 88 Q26 100 30 118 M88 88 Q102 100 98 118", stroke="#6E7482", sw=3)
    s += path(
        "M64 78 C54 70 36 72 26 84 C18 94 8 86 12 76 C8 90 22 100 34 94 C46 90 56 92 64 86 "
        "C72 92 82 90 94 94 C106 100 120 90 116 76 C120 86 110 94 102 84 C92 72 74 70 64 78Z",
        fill="#3A3F4A", stroke=INK, sw=3,
    )
    s += path("M46 80 Q54 77 60 80 M68 80 Q74 77 82 80", stroke="#8A909C", sw=2)
    return s


def skin_ninja():
    s = body_base(mouth=False)
    s += path(body_slice(36, 49), fill="#3A3F4A", stroke=INK, sw=3)
    s += path("M104 42 Q116 36 124 44 Q114 44 110 50Z", fill="#3A3F4A", stroke=INK, sw=3)
    s += path("M104 46 Q114 54 122 62 Q110 60 104 52Z", fill="#3A3F4A", stroke=INK, sw=3)
    s += rect(58, 38, 12, 8, 2, fill="#C9CED8")
    s += path(body_slice(76, 98), fill="#4A505C", op=0.9)
    return s


def skin_wounded():
    """A broad head bandage with a red stain, and a crossed plaster on the cheek."""
    s = body_base(mouth=False)
    s += path(body_slice(30, 50), fill="#FAFAFA", stroke="#6E7482", sw=3)
    s += line(40, 40, 50, 40, "#B7BCC7", 3) + line(58, 40, 70, 40, "#B7BCC7", 3) + line(78, 40, 88, 40, "#B7BCC7", 3)
    s += path("M96 34 L112 24 L108 40Z", fill="#FAFAFA", stroke="#6E7482", sw=3)
    s += circle(84, 38, 6.5, fill="#D9534F", op=0.9) + circle(90, 44, 3, fill="#D9534F", op=0.8)
    plaster = rect(-15, -5, 30, 10, 3, fill="#F0C98A", stroke="#8C6A3A", sw=2.5)
    s += group(plaster, "translate(36 86) rotate(35)") + group(plaster, "translate(36 86) rotate(-35)")
    s += path("M56 90 Q64 85 72 90", stroke=INK, sw=4)
    return s


def skin_wig():
    s = body_base()
    curls = ""
    for i in range(9):
        a = math.radians(200 + i * 17.5)
        x = BODY_CX + (BODY_RX - 2) * math.cos(a)
        y = BODY_CY - 2 + (BODY_RY - 2) * math.sin(a)
        curls += circle(x, y, 13, fill="#C9BFA8", stroke="#7D7462", sw=3)
    curls += circle(64, 30, 14, fill="#C9BFA8", stroke="#7D7462", sw=3)
    curls += circle(48, 36, 10, fill="#D8D0BC") + circle(78, 36, 10, fill="#D8D0BC")
    return s + curls


def skin_neko():
    s = poly([(26, 50), (30, 12), (58, 32)], fill="#E6E9EF", stroke=OUTLINE, sw=4)
    s += poly([(102, 50), (98, 12), (70, 32)], fill="#E6E9EF", stroke=OUTLINE, sw=4)
    s += poly([(33, 42), (35, 22), (50, 33)], fill="#F2B8C0")
    s += poly([(95, 42), (93, 22), (78, 33)], fill="#F2B8C0")
    s += body_base(mouth=False)
    s += path("M56 84 Q60 89 64 84 Q68 89 72 84", stroke=INK, sw=3)
    s += circle(64, 80, 3, fill="#E48A9A")
    s += path("M30 78 L14 74 M30 84 L14 86 M98 78 L114 74 M98 84 L114 86", stroke=INK, sw=2.5)
    return s


def skin_plush():
    s = circle(30, 34, 15, fill="#E6E9EF", stroke=OUTLINE, sw=4) + circle(30, 34, 7, fill="#D4C8C0")
    s += circle(98, 34, 15, fill="#E6E9EF", stroke=OUTLINE, sw=4) + circle(98, 34, 7, fill="#D4C8C0")
    s += body_base()
    s += path("M64 27 L64 44", stroke="#8C93A3", sw=2, extra='stroke-dasharray="4 4"')
    s += rect(78, 90, 18, 16, 3, fill="#D4D0DC", stroke="#8C93A3", sw=2, extra='stroke-dasharray="3 3"')
    s += ellipse(64, 78, 10, 7, fill="#D9D2CC", op=0.9)
    return s


def skin_angel():
    wing = path("M0 0 C-18 -14 -34 -8 -36 6 C-28 4 -26 12 -18 12 C-14 18 -6 16 0 10Z",
                fill="#F4F6FA", stroke=OUTLINE, sw=3)
    s = group(wing, "translate(26 70)") + group(wing, "translate(102 70) scale(-1 1)")
    s += body_base()
    s += ellipse(64, 16, 24, 7, stroke="#E8D27A", sw=6)
    s += ellipse(64, 16, 24, 7, stroke="#FFF6C8", sw=2)
    return s


def skin_traveler():
    s = body_base()
    s += path("M36 70 L30 104 M92 70 L98 104", stroke="#8A7E6C", sw=6)
    s += path("M34 34 Q36 8 64 8 Q92 8 94 34Z", fill="#C8BBA2", stroke="#6E6352", sw=3)
    s += rect(36, 26, 56, 7, 2, fill="#8A7E6C")
    s += ellipse(64, 36, 56, 9, fill="#D8CCB4", stroke="#6E6352", sw=3)
    return s


def skin_leon():
    mane = ""
    for i in range(14):
        a = math.radians(i * 360 / 14)
        mane += circle(64 + 48 * math.cos(a), 66 + 46 * math.sin(a), 15, fill="#CDBA94", stroke="#86744E", sw=3)
    s = mane + body_base(mouth=False)
    s += path("M58 80 L70 80 L64 87Z", fill="#8A6F62")
    s += path("M64 87 L64 91 M64 91 Q58 96 54 92 M64 91 Q70 96 74 92", stroke=INK, sw=3)
    return s


def skin_tired():
    s = body_base(mouth=False)
    s += path("M40 72 Q50 78 60 72 M68 72 Q78 78 88 72", stroke="#9C94B8", sw=3)
    s += path("M56 88 L72 88", stroke=INK, sw=4)
    s += path("M30 40 Q44 2 86 16 Q106 24 116 50 Q98 40 92 34 Q66 34 30 40Z",
              fill="#D5D9E8", stroke=OUTLINE, sw=3)
    s += path("M30 40 Q60 30 96 36", stroke="#B8BDD0", sw=8)
    s += circle(116, 52, 8, fill="#FFFFFF", stroke=OUTLINE, sw=3)
    s += path("M100 4 L110 4 L100 14 L110 14", stroke="#9AA3B5", sw=3)
    return s


def skin_nomad():
    s = body_base()
    s += path("M20 64 Q18 22 64 20 Q110 22 108 64 Q96 40 64 38 Q32 40 20 64Z",
              fill="#D9CFBE", stroke="#7F7563", sw=3)
    s += path("M28 44 Q64 26 100 44 M24 54 Q64 34 104 54", stroke="#B5A98F", sw=3)
    s += circle(64, 30, 6, fill="#A7C4D9", stroke="#5F7C91", sw=2)
    s += path("M22 96 Q64 118 106 96 L104 106 Q64 124 24 106Z", fill="#C9BDA6", stroke="#7F7563", sw=3)
    s += path("M88 104 L96 124 L84 120Z", fill="#C9BDA6", stroke="#7F7563", sw=3)
    return s


def skin_angry():
    s = body_base(mouth=False)
    s += path("M36 40 L58 50", stroke=INK, sw=7) + path("M92 40 L70 50", stroke=INK, sw=7)
    s += path("M54 92 Q64 82 74 92", stroke=INK, sw=4)
    for a in (0, 90, 180, 270):
        s += group(path("M-12 -4 Q-4 -4 -4 -12", stroke="#6B7384", sw=5), f"translate(106 24) rotate({a})")
    return s


def skin_demon():
    horn = path("M0 0 Q-4 -22 10 -34 Q6 -16 14 -4Z", fill="#B9BEC9", stroke=OUTLINE, sw=3)
    s = group(horn, "translate(36 38) rotate(-18)") + group(horn, "translate(92 38) scale(-1 1) rotate(-18)")
    s += path("M104 96 Q122 100 118 80", stroke=OUTLINE, sw=4)
    s += poly([(112, 80), (124, 74), (120, 88)], fill="#B9BEC9", stroke=OUTLINE, sw=3)
    s += body_base(mouth=False)
    s += path("M52 84 Q64 94 76 84", stroke=INK, sw=4)
    s += poly([(56, 86), (59, 93), (62, 88)], fill="#FFFFFF", stroke=INK, sw=1.5)
    s += poly([(66, 88), (69, 93), (72, 86)], fill="#FFFFFF", stroke=INK, sw=1.5)
    s += path("M38 46 L56 52 M90 46 L72 52", stroke=INK, sw=5)
    return s


def skin_best():
    s = body_base()
    s += poly([(36, 34), (34, 8), (50, 20), (64, 2), (78, 20), (94, 8), (92, 34)],
              fill="#F3E3A6", stroke="#A88A2C", sw=3)
    s += rect(36, 28, 56, 8, 2, fill="#E5CF7A", stroke="#A88A2C", sw=2)
    s += circle(64, 18, 4, fill="#F6B8C8") + circle(48, 24, 3, fill="#B8D8F6") + circle(80, 24, 3, fill="#B8D8F6")
    s += sparkle(108, 24, 9, "#FFFFFF") + sparkle(20, 22, 6, "#FFFFFF")
    return s


def skin_mystery():
    s = path("M14 80 Q10 20 64 16 Q118 20 114 80 Q112 110 96 116 L32 116 Q16 110 14 80Z",
             fill="#8A90A0", stroke=INK, sw=4)
    s += body_base(mouth=False, cheeks=False)
    s += path("M22 76 Q24 30 64 28 Q104 30 106 76 Q96 44 64 44 Q32 44 22 76Z", fill="#8A90A0")
    s += path("M96 8 C96 -2 116 -2 116 8 C116 16 106 16 106 24", stroke="#FFFFFF", sw=6)
    s += path("M96 8 C96 -2 116 -2 116 8 C116 16 106 16 106 24", stroke=INK, sw=2)
    s += circle(106, 32, 3.5, fill=INK)
    s += path("M58 86 L70 86", stroke=INK, sw=4)
    return s


SKINS = {
    0: (skin_plain, "plain round character"),
    1: (skin_barbel, "barbel: big dark moustache with curled tips and two hanging barbels"),
    2: (skin_ninja, "ninja: dark headband with flying ties and a face mask"),
    3: (skin_wounded, "wounded: broad head bandage with a red stain and a crossed plaster on the cheek"),
    4: (skin_wig, "wig: curly wig over the head"),
    5: (skin_neko, "neko: cat ears, nose and whiskers"),
    6: (skin_plush, "Plush: teddy ears, seam and stitched patch"),
    7: (skin_angel, "Angel: halo and little wings"),
    100: (skin_traveler, "traveler: wide-brimmed hat and backpack straps"),
    101: (skin_leon, "leon: lion mane and muzzle"),
    102: (skin_tired, "tired: floppy nightcap, eye bags and a flat mouth"),
    103: (skin_nomad, "nomad: head wrap with a jewel and a scarf"),
    200: (skin_angry, "angry: frowning brows, grumpy mouth and a steam mark"),
    201: (skin_demon, "green demon: horns, pointed tail, fangs and brows"),
    300: (skin_best, "best quality: crown and sparkles (worn with the shakal eyes)"),
    301: (skin_mystery, "???: dark hood with a floating question mark"),
}


def shakal_eyes():
    """Eyes of skin 300: deliberately low-resolution, blocky pixels."""
    s = ""
    for x0 in (EYE_L - 12, EYE_R - 12):
        cells = [
            "0111100",
            "1111110",
            "1122110",
            "1122211",
            "1112211",
            "0111110",
            "0011100",
        ]
        for r, row in enumerate(cells):
            for c, ch in enumerate(row):
                if ch == "0":
                    continue
                col = "#FFFFFF" if ch == "1" else INK
                s += rect(x0 + c * 4, EYE_Y - 14 + r * 4, 4, 4, fill=col)
        s += rect(x0 + 4, EYE_Y - 14, 20, 28, stroke="#7C8190", sw=1.5, op=0.6)
    return s


def character_coloured(col):
    light, main, dark = col
    defs = body_defs("cb", light=light, mid=main, dark=dark)
    return svg(body_base(fill="url(#cb)") + eyes_shape(), defs)


def ring(col):
    light, main, dark = col
    s = circle(64, 68, 58, stroke=dark, sw=10, op=0.55)
    s += circle(64, 68, 58, stroke=main, sw=6)
    s += path("M26 40 A58 58 0 0 1 50 14", stroke=light, sw=4)
    return svg(s)


def death_burst():
    s = ""
    for i in range(12):
        a = math.radians(i * 30)
        r1, r2 = 22, 58 if i % 2 == 0 else 46
        s += line(64 + r1 * math.cos(a), 64 + r1 * math.sin(a), 64 + r2 * math.cos(a),
                  64 + r2 * math.sin(a), "#F6F7FA", 8 if i % 2 == 0 else 5)
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        s += circle(64 + 44 * math.cos(a), 64 + 44 * math.sin(a), 6, fill="#FFFFFF", op=0.85)
    s += poly(star_points(64, 64, 34, 16, 8), fill="#FFFFFF", stroke="#C7CCD8", sw=3)
    s += circle(64, 64, 12, fill="#FFFFFF")
    return svg(s)


# ---------------------------------------------------------------- walls

def wall():
    defs = lin("w", [(0, "#5F7099"), (1, "#45547A")])
    s = rect(0, 0, 128, 128, fill="url(#w)")
    s += rect(6, 6, 116, 116, 10, stroke="#7F92C0", sw=4, op=0.8)
    s += rect(0, 0, 128, 6, fill="#8A9CCB", op=0.7)
    s += rect(0, 118, 128, 10, fill="#36425F", op=0.6)
    return svg(s, defs)


def half_wall():
    s = rect(0, 0, 128, 128, fill="#8E7BD8", op=0.35)
    s += rect(4, 4, 120, 120, 8, stroke="#6B55C0", sw=6, extra='stroke-dasharray="14 10"')
    for x in (34, 70):
        s += path(f"M{x} 40 L{x + 22} 64 L{x} 88", stroke="#FFFFFF", sw=9, op=0.75)
    return svg(s)


def blue_wall():
    defs = lin("bw", [(0, "#7DB6FF"), (1, "#2F6FD0")])
    s = rect(0, 0, 128, 128, fill="url(#bw)")
    s += path("M0 96 L96 0 L120 0 L0 120Z", fill="#FFFFFF", op=0.22)
    s += path("M40 128 L128 40 L128 52 L52 128Z", fill="#FFFFFF", op=0.16)
    s += rect(4, 4, 120, 120, 8, stroke="#D6E8FF", sw=4, op=0.8)
    s += rect(0, 0, 128, 128, stroke="#1F4E9A", sw=6)
    return svg(s, defs)


def book_wall(col):
    light, main, dark = col
    s = rect(0, 0, 128, 128, fill="#6B4E3A")
    s += rect(0, 60, 128, 8, fill="#8A6A50")
    shades = [main, light, dark, main, light, main, dark]
    for row, (y, h) in enumerate(((6, 54), (70, 52))):
        x = 6
        for i, w in enumerate((14, 18, 12, 16, 14, 18, 16) if row == 0 else (16, 12, 18, 14, 16, 14, 18)):
            c = shades[(i + row * 3) % len(shades)]
            hh = h - (i % 3) * 4
            s += rect(x, y + h - hh, w - 2, hh, 2, fill=c, stroke="#3A2A1F", sw=2)
            s += rect(x + 2, y + h - hh + 8, w - 6, 4, fill="#FFFFFF", op=0.45)
            x += w
    s += rect(0, 0, 128, 128, stroke="#3A2A1F", sw=6)
    return svg(s)


def eraser():
    body = rect(-44, -22, 88, 44, 8, fill="#FF9FB8", stroke="#B5566F", sw=4)
    body += rect(-44, -22, 34, 44, 8, fill="#5C8FE8", stroke="#2D5DB0", sw=4)
    body += rect(-10, -22, 4, 44, fill="#2D5DB0")
    body += rect(-38, -16, 76, 6, 3, fill="#FFFFFF", op=0.45)
    s = group(body, "translate(64 64) rotate(-30)")
    s += path("M20 112 Q40 104 56 114 Q72 122 90 110", stroke="#D9A6B4", sw=4, op=0.8)
    return svg(s)


# ---------------------------------------------------------------- doors

def door(col, switch=False):
    light, main, dark = col
    defs = lin("d", [(0, light), (1, main)], x2=1, y2=0)
    s = rect(14, 0, 100, 128, fill="url(#d)", op=0.55)
    for x in (34, 54, 74, 94):
        s += rect(x - 3, 0, 6, 128, fill="#FFFFFF", op=0.35)
    s += rect(0, 0, 18, 128, 4, fill=main, stroke=dark, sw=4)
    s += rect(110, 0, 18, 128, 4, fill=main, stroke=dark, sw=4)
    s += rect(4, 6, 6, 116, 3, fill=light, op=0.7) + rect(114, 6, 6, 116, 3, fill=light, op=0.7)
    if switch:
        s += circle(64, 64, 30, fill="#FFFFFF", op=0.85)
        s += path("M44 58 A20 20 0 0 1 80 50", stroke=dark, sw=7)
        s += poly([(86, 40), (88, 60), (72, 54)], fill=dark)
        s += path("M84 70 A20 20 0 0 1 48 78", stroke=dark, sw=7)
        s += poly([(42, 88), (40, 68), (56, 74)], fill=dark)
    else:
        s += path("M50 48 L64 36 L78 48 M50 80 L64 92 L78 80", stroke="#FFFFFF", sw=7, op=0.9)
    return svg(s, defs)


# ---------------------------------------------------------------- exits, keys, locks

def key():
    return svg(key_shape(GOLD[1], GOLD[2], GOLD[0]))


def lock():
    s = path("M40 60 L40 42 A24 24 0 0 1 88 42 L88 60", stroke="#8C93A3", sw=12)
    s += path("M40 60 L40 42 A24 24 0 0 1 88 42 L88 60", stroke="#C9CED8", sw=5)
    s += rect(24, 56, 80, 64, 12, fill=GOLD[1], stroke=GOLD[2], sw=5)
    s += rect(30, 62, 68, 10, 5, fill=GOLD[0], op=0.7)
    s += circle(64, 84, 9, fill="#5A3E0A") + path("M64 88 L64 104", stroke="#5A3E0A", sw=8)
    return svg(s)


def exit_frame(col, reversed_pic):
    light, main, dark = col
    defs = lin("ex", [(0, "#2A3350"), (1, "#3E4B72")])
    s = rect(16, 20, 96, 108, fill="url(#ex)")
    s += rect(0, 8, 20, 120, 4, fill=main, stroke=dark, sw=4)
    s += rect(108, 8, 20, 120, 4, fill=main, stroke=dark, sw=4)
    s += rect(0, 0, 128, 22, 6, fill=main, stroke=dark, sw=4)
    s += rect(6, 5, 116, 6, 3, fill=light, op=0.8)
    for x in (24, 56, 88):
        s += rect(x, 108, 16, 20, fill="#FFFFFF", op=0.18)
    s += poly([(64, 36), (92, 66), (76, 66), (76, 96), (52, 96), (52, 66), (36, 66)],
              fill=light, stroke=dark, sw=3, op=0.95)
    if reversed_pic:
        s = group(s, "matrix(1 0 0 -1 0 128)")
    return svg(s, defs)


def exit_image(col):
    light, main, dark = col
    defs = rad("ei", [(0, "#FFFFFF"), (0.45, light), (1, main)])
    s = rect(6, 6, 116, 116, 22, fill="url(#ei)", stroke=dark, sw=5)
    s += rect(20, 20, 88, 88, 16, stroke="#FFFFFF", sw=3, op=0.7)
    s += poly(star_points(64, 64, 26, 11, 5), fill="#FFFFFF", stroke=dark, sw=3)
    return svg(s, defs)


# ---------------------------------------------------------------- portals, pickups

def portal(col, ghost=False):
    light, main, dark = col
    defs = rad("p", [(0, "#FFFFFF"), (0.35, light), (0.8, main), (1, dark)])
    s = circle(64, 64, 58, fill="url(#p)")
    for i in range(3):
        a = i * 120
        s += group(path("M64 64 C64 40 84 28 104 36", stroke="#FFFFFF", sw=7, op=0.8),
                   f"rotate({a} 64 64)")
    s += circle(64, 64, 10, fill="#FFFFFF")
    dash = ' stroke-dasharray="12 8"' if ghost else ""
    s += circle(64, 64, 58, stroke=dark, sw=6, extra=dash.strip())
    if ghost:
        s = group(s, op=0.45)
    return svg(s, defs)


def sweet(i):
    if i == 0:  # wrapped round candy
        s = poly([(34, 64), (8, 44), (12, 64), (8, 84)], fill="#FFB3D9", stroke="#C2418D", sw=3)
        s += poly([(94, 64), (120, 44), (116, 64), (120, 84)], fill="#FFB3D9", stroke="#C2418D", sw=3)
        s += circle(64, 64, 32, fill="#FF7BC8", stroke="#C2418D", sw=4)
        s += path("M44 50 Q64 36 84 50 M40 66 Q64 52 88 66 M44 82 Q64 68 84 82", stroke="#FFFFFF", sw=4, op=0.7)
    elif i == 1:  # lollipop
        s = rect(60, 70, 8, 54, 3, fill="#F4F6FA", stroke="#9AA3B5", sw=3)
        s += circle(64, 48, 38, fill="#FFB23D", stroke="#C97A12", sw=4)
        s += path("M64 48 m-4 0 a4 4 0 1 1 8 0 a10 10 0 1 1 -20 0 a16 16 0 1 1 32 0 a22 22 0 1 1 -44 0 "
                  "a28 28 0 1 1 56 0", stroke="#FFF1C8", sw=5)
    elif i == 2:  # peppermint
        s = circle(64, 64, 46, fill="#FFFFFF", stroke="#A82A2A", sw=4)
        for k in range(6):
            s += group(path("M64 64 L64 20 A44 44 0 0 1 92 30Z", fill="#F0504A"), f"rotate({k * 60} 64 64)")
        s += circle(64, 64, 46, stroke="#A82A2A", sw=4) + circle(64, 64, 8, fill="#FFFFFF")
    elif i == 3:  # heart candy
        s = path(heart_path(64, 62, 48), fill="#FF5C7A", stroke="#B0243F", sw=4)
        s += path("M36 44 Q40 30 54 32", stroke="#FFFFFF", sw=6, op=0.7)
    elif i == 4:  # star candy
        s = poly(star_points(64, 66, 56, 26), fill="#FFD93D", stroke="#C98A12", sw=5)
        s += poly(star_points(64, 66, 30, 14), fill="#FFF1A8")
    elif i == 5:  # donut
        s = circle(64, 66, 48, fill="#D39A5E", stroke="#8A5A2C", sw=4)
        s += path("M20 62 Q22 22 64 20 Q106 22 108 62 Q102 82 86 72 Q76 90 60 78 Q42 90 36 72 Q24 80 20 62Z",
                  fill="#FF8FC7", stroke="#C2418D", sw=3)
        s += circle(64, 62, 14, fill="#FFFFFF", stroke="#8A5A2C", sw=4)
        for x, y, c, a in ((40, 40, "#3C8DF0", 30), (84, 36, "#FFD93D", -20), (92, 56, "#3CCB6A", 60),
                           (34, 58, "#FFFFFF", -40), (62, 32, "#3CCB6A", 10), (80, 70, "#FFFFFF", 80)):
            s += group(rect(-5, -2, 10, 4, 2, fill=c), f"translate({x} {y}) rotate({a})")
    else:  # gumdrop
        s = path("M18 108 Q14 30 64 18 Q114 30 110 108 Q64 120 18 108Z", fill="#9B6BF2", stroke="#5E37B0", sw=4)
        for x, y in ((40, 50), (70, 40), (88, 70), (52, 80), (30, 86), (80, 96)):
            s += circle(x, y, 4, fill="#FFFFFF", op=0.8)
        s += path("M34 44 Q44 28 62 26", stroke="#FFFFFF", sw=6, op=0.6)
    return svg(s)


SWEET_COLOURS = ["#FF7BC8", "#FFB23D", "#F0504A", "#FF5C7A", "#FFD93D", "#FF8FC7", "#9B6BF2"]


def burst(colour, seed_shift=0, second="#FFFFFF"):
    s = ""
    for k in range(8):
        a = math.radians(k * 45 + seed_shift)
        r = 40 if k % 2 == 0 else 50
        s += sparkle(64 + r * math.cos(a), 64 + r * math.sin(a), 11 if k % 2 == 0 else 7, colour)
    for k in range(8):
        a = math.radians(k * 45 + 22.5 + seed_shift)
        s += circle(64 + 28 * math.cos(a), 64 + 28 * math.sin(a), 4, fill=second, op=0.9)
    s += sparkle(64, 64, 20, second)
    return svg(s)


def pill():
    body = path("M-20 -22 L0 -22 L0 22 L-20 22 A22 22 0 0 1 -20 -22Z", fill="#F0504A", stroke="#A82A2A", sw=4)
    body += path("M0 -22 L20 -22 A22 22 0 0 1 20 22 L0 22Z", fill="#3CCB6A", stroke="#1E8C45", sw=4)
    body += rect(-30, -14, 52, 7, 3.5, fill="#FFFFFF", op=0.55)
    return svg(group(body, "translate(64 64) rotate(-35) scale(1.4)"))


def pill_effect_1():
    s = circle(64, 64, 50, stroke="#3CCB6A", sw=8, op=0.8, extra='stroke-dasharray="30 18"')
    s += group(circle(64, 64, 36, stroke="#F0504A", sw=8, op=0.8, extra='stroke-dasharray="24 14"'),
               "rotate(30 64 64)")
    s += circle(64, 64, 14, fill="#FFFFFF", op=0.8)
    return svg(s)


def pill_effect_2():
    s = ""
    for k in range(6):
        a = math.radians(k * 60)
        c = "#3CCB6A" if k % 2 == 0 else "#F0504A"
        x, y = 64 + 40 * math.cos(a), 64 + 40 * math.sin(a)
        s += path(f"M{fmt(x - 9)} {fmt(y)} L{fmt(x + 9)} {fmt(y)} M{fmt(x)} {fmt(y - 9)} L{fmt(x)} {fmt(y + 9)}",
                  stroke=c, sw=6)
    s += path("M40 56 A26 26 0 0 1 84 48", stroke="#FFFFFF", sw=6)
    s += poly([(90, 38), (92, 58), (76, 52)], fill="#FFFFFF")
    s += path("M88 72 A26 26 0 0 1 44 80", stroke="#FFFFFF", sw=6)
    s += poly([(38, 90), (36, 70), (52, 76)], fill="#FFFFFF")
    return svg(s)


def key_effect():
    s = circle(64, 64, 46, stroke=GOLD[1], sw=6, op=0.7, extra='stroke-dasharray="6 10"')
    for k in range(6):
        a = math.radians(k * 60 - 90)
        s += sparkle(64 + 46 * math.cos(a), 64 + 46 * math.sin(a), 12, GOLD[0])
    s += group(key_shape(GOLD[1], GOLD[2], GOLD[0]), "translate(40 40) scale(0.375)", op=0.9)
    return svg(s)


CLONES = [
    ("#C9B8FF", "#6A54B8", "antenna"),
    ("#A8EFD0", "#2F9A6E", "bow"),
    ("#FFCFA8", "#C07035", "cap"),
    ("#A8D8FF", "#2F75B8", "sprout"),
    ("#FFF0A0", "#B8962F", "ears"),
    ("#FFB0B0", "#B84646", "curl"),
    ("#9EE6E6", "#2A8F8F", "horns"),
    ("#F2B8F0", "#A145A0", "tuft"),
]


def clone(i):
    fill, dark, extra = CLONES[i]
    s = ""
    if extra == "antenna":
        s += line(64, 30, 64, 10, dark, 4) + circle(64, 10, 7, fill="#FFD93D", stroke=dark, sw=3)
    elif extra == "ears":
        s += circle(34, 36, 12, fill=fill, stroke=dark, sw=4) + circle(94, 36, 12, fill=fill, stroke=dark, sw=4)
    elif extra == "horns":
        s += poly([(36, 40), (30, 14), (52, 32)], fill="#FFFFFF", stroke=dark, sw=3)
        s += poly([(92, 40), (98, 14), (76, 32)], fill="#FFFFFF", stroke=dark, sw=3)
    s += ellipse(64, 74, 42, 40, fill=fill, stroke=dark, sw=5)
    s += ellipse(48, 54, 10, 6, fill="#FFFFFF", op=0.6, extra='transform="rotate(-30 48 54)"')
    if extra == "bow":
        s += poly([(64, 36), (40, 24), (40, 48)], fill="#FF7BC8", stroke="#C2418D", sw=3)
        s += poly([(64, 36), (88, 24), (88, 48)], fill="#FF7BC8", stroke="#C2418D", sw=3)
        s += circle(64, 36, 6, fill="#FF7BC8", stroke="#C2418D", sw=3)
    elif extra == "cap":
        s += path("M28 56 Q30 28 64 28 Q98 28 100 56Z", fill="#3C8DF0", stroke="#1F5AB0", sw=3)
        s += path("M96 52 L122 56 L98 60Z", fill="#3C8DF0", stroke="#1F5AB0", sw=3)
    elif extra == "sprout":
        s += path("M64 36 L64 18", stroke="#1E8C45", sw=4)
        s += path("M64 20 Q48 4 40 18 Q52 26 64 20Z M64 18 Q80 2 90 14 Q78 24 64 18Z", fill="#3CCB6A",
                  stroke="#1E8C45", sw=2)
    elif extra == "curl":
        s += path("M56 36 Q52 18 66 16 Q78 16 76 28 Q74 36 66 32", stroke=dark, sw=5)
    elif extra == "tuft":
        s += path("M50 38 Q52 18 58 34 Q62 12 68 34 Q74 18 78 38Z", fill=fill, stroke=dark, sw=3)
    for x in (50, 78):
        s += ellipse(x, 70, 8, 10, fill="#FFFFFF", stroke=INK, sw=2.5)
        s += circle(x + 1, 72, 4.5, fill=INK) + circle(x + 3, 69, 1.6, fill="#FFFFFF")
    s += path("M56 90 Q64 97 72 90", stroke=INK, sw=3.5)
    return svg(s)


def hole():
    defs = rad("h", [(0, "#05070D"), (0.7, "#141A2A"), (1, "#2E3650")])
    s = ellipse(64, 66, 58, 50, fill="#7A6A58", op=0.5)
    s += ellipse(64, 64, 54, 46, fill="url(#h)", stroke="#4B3E30", sw=6)
    s += path("M20 52 Q64 20 108 52", stroke="#9C8A74", sw=4, op=0.6)
    s += ellipse(64, 70, 30, 18, fill="#000000", op=0.5)
    return svg(s, defs)


# ---------------------------------------------------------------- books, creatures

def book(col):
    light, main, dark = col
    s = rect(26, 14, 80, 100, 8, fill="#F4EBD8", stroke="#8C7A5C", sw=3)
    s += rect(20, 10, 80, 104, 8, fill=main, stroke=dark, sw=5)
    s += rect(20, 10, 16, 104, 6, fill=dark, op=0.5)
    s += rect(48, 30, 40, 26, 4, fill=light, stroke=dark, sw=3)
    s += poly([(76, 108), (76, 126), (82, 120), (88, 126), (88, 108)], fill="#FFC83D", stroke="#C98A12", sw=2)
    s += path("M42 70 L88 70 M42 82 L80 82", stroke=light, sw=4, op=0.8)
    return svg(s)


def minion(col):
    light, main, dark = col
    s = ""
    for k in range(7):
        a = math.radians(-160 + k * 23.3)
        x, y = 64 + 40 * math.cos(a), 70 + 38 * math.sin(a)
        tx, ty = 64 + 58 * math.cos(a), 70 + 56 * math.sin(a)
        s += poly([(x - 8 * math.sin(a), y + 8 * math.cos(a)), (tx, ty), (x + 8 * math.sin(a), y - 8 * math.cos(a))],
                  fill=main, stroke=dark, sw=3)
    s += ellipse(44, 116, 10, 6, fill=dark) + ellipse(84, 116, 10, 6, fill=dark)
    s += circle(64, 72, 42, fill=main, stroke=dark, sw=5)
    s += ellipse(48, 50, 11, 6, fill=light, op=0.8, extra='transform="rotate(-30 48 50)"')
    s += circle(64, 66, 17, fill="#FFFFFF", stroke=INK, sw=3)
    s += circle(67, 68, 8, fill=INK) + circle(70, 64, 3, fill="#FFFFFF")
    s += path("M48 94 L54 88 L60 94 L66 88 L72 94 L78 88", stroke=INK, sw=3.5)
    return svg(s)


def monster_body(with_keys=False):
    defs = rad("pm", [(0, "#FFD6EE"), (0.6, PINK[1]), (1, "#E0559F")], cx=0.4, cy=0.35, r=0.7)
    s = ellipse(40, 118, 14, 8, fill=PINK[2]) + ellipse(88, 118, 14, 8, fill=PINK[2])
    if not with_keys:
        s += path("M16 70 Q2 84 10 100", stroke=PINK[2], sw=12) + path("M112 70 Q126 84 118 100", stroke=PINK[2], sw=12)
    fluff = "M64 8"
    n = 18
    for k in range(1, n + 1):
        a0 = math.radians(-90 + (k - 0.5) * 360 / n)
        a1 = math.radians(-90 + k * 360 / n)
        cx0, cy0 = 64 + 62 * math.cos(a0), 64 + 58 * math.sin(a0)
        x1, y1 = 64 + 52 * math.cos(a1), 64 + 52 * math.sin(a1)
        fluff += f" Q{fmt(cx0)} {fmt(cy0)} {fmt(x1)} {fmt(y1)}"
    fluff += "Z"
    s += path(fluff, fill="url(#pm)", stroke=PINK[2], sw=4)
    s += path("M38 80 Q64 106 90 80 Q64 90 38 80Z", fill="#7A1F4F", stroke=PINK[2], sw=3)
    s += poly([(46, 84), (50, 92), (54, 86)], fill="#FFFFFF") + poly([(74, 86), (78, 92), (82, 84)], fill="#FFFFFF")
    s += circle(30, 70, 6, fill="#FFFFFF", op=0.35) + circle(98, 72, 5, fill="#FFFFFF", op=0.35)
    if with_keys:
        s += group(key_shape(GOLD[1], GOLD[2], GOLD[0]), "translate(-6 42) scale(0.55)")
        s += group(key_shape(GOLD[1], GOLD[2], GOLD[0]), "translate(134 42) scale(-0.55 0.55)")
        s += circle(12, 84, 10, fill=PINK[1], stroke=PINK[2], sw=4) + circle(116, 84, 10, fill=PINK[1], stroke=PINK[2], sw=4)
    return svg(s, defs)


def monster_eyes():
    s = ""
    for x in (46, 82):
        s += ellipse(x, 52, 14, 16, fill="#FFFFFF", stroke="#7A1F4F", sw=3)
        s += circle(x + 2, 56, 8, fill=INK) + circle(x + 5, 51, 3, fill="#FFFFFF")
    s += path("M30 32 L58 40 M98 32 L70 40", stroke="#7A1F4F", sw=6)
    return svg(s)


def monster_remains():
    s = path("M10 100 Q8 80 30 82 Q36 66 56 74 Q70 60 86 74 Q108 68 110 86 Q126 92 118 106 Q64 122 10 100Z",
             fill=PINK[1], stroke=PINK[2], sw=4)
    s += circle(24, 62, 7, fill=PINK[1], stroke=PINK[2], sw=3) + circle(104, 56, 5, fill=PINK[1], stroke=PINK[2], sw=3)
    s += circle(64, 46, 4, fill=PINK[0])
    for x in (48, 80):
        s += path(f"M{x - 7} 82 L{x + 7} 96 M{x + 7} 82 L{x - 7} 96", stroke="#7A1F4F", sw=5)
    s += ellipse(60, 106, 26, 4, fill="#FFFFFF", op=0.35)
    s += poly(star_points(100, 30, 10, 4), fill="#FFE9A0") + poly(star_points(30, 34, 7, 3), fill="#FFE9A0")
    return svg(s)


def guide():
    defs = rad("g", [(0, "#FFFFFF"), (0.5, "#FFF3B8"), (1, "#FFD45C")])
    s = circle(64, 64, 60, fill="#FFE27A", op=0.25)
    s += ellipse(46, 30, 9, 24, fill="#FFF3B8", stroke="#C99A2E", sw=3, extra='transform="rotate(-12 46 30)"')
    s += ellipse(82, 30, 9, 24, fill="#FFF3B8", stroke="#C99A2E", sw=3, extra='transform="rotate(12 82 30)"')
    s += path("M28 72 Q28 40 64 40 Q100 40 100 72 L100 110 L88 100 L76 112 L64 100 L52 112 L40 100 L28 110Z",
              fill="url(#g)", stroke="#C99A2E", sw=4)
    for x in (52, 76):
        s += circle(x, 68, 5, fill=INK) + circle(x + 1.5, 66.5, 1.6, fill="#FFFFFF")
    s += path("M58 80 Q64 86 70 80", stroke=INK, sw=3)
    s += path("M100 70 L118 58", stroke="#C99A2E", sw=5)
    s += poly([(112, 48), (124, 54), (114, 64)], fill="#3CCB6A", stroke="#1E8C45", sw=2)
    return svg(s, defs)


# ---------------------------------------------------------------- training

def pointer_arrow():
    """Thick gold arrow pointing to the top-right corner (at the pause button)."""
    body = poly([(14, 52), (76, 52), (76, 30), (118, 64), (76, 98), (76, 76), (14, 76)],
                fill=GOLD[1], stroke=GOLD[2], sw=5)
    body += line(22, 60, 80, 60, GOLD[0], sw=4, op=0.8)
    return svg(group(body, transform="rotate(-45 64 64)"))


# ---------------------------------------------------------------- UI

def panel():
    defs = lin("pa", [(0, "#3A4A7A"), (1, "#27325A")])
    s = rect(2, 2, 124, 124, 18, fill="url(#pa)", stroke="#1A2240", sw=4)
    s += rect(8, 8, 112, 112, 13, stroke="#8FA3E0", sw=2.5, op=0.6)
    s += rect(12, 10, 104, 16, 8, fill="#FFFFFF", op=0.08)
    return svg(s, defs)


def button(pressed=False, base="default"):
    top, bot, edge = ICON_BASE[base]
    if pressed:
        top, bot = bot, edge
    defs = lin("bt", [(0, top), (1, bot)])
    y = 10 if pressed else 4
    s = rect(4, 16, 120, 108, 22, fill=edge)
    s += rect(4, y, 120, 108, 22, fill="url(#bt)", stroke=edge, sw=3)
    s += rect(14, y + 8, 100, 22, 11, fill="#FFFFFF", op=0.22)
    return svg(s, defs)


ICON_BASE = {
    "default": ("#5AB0FF", "#2F78E0", "#1A4A96"),
    "green": ("#7BE39B", "#2FB45A", "#1B7A3B"),
    "red": ("#FF8C86", "#E2433D", "#9A2222"),
    "gold": ("#FFE08A", "#F5B323", "#A8760A"),
    "violet": ("#C7AEFF", "#8A5CE6", "#54309E"),
}


def switch(on):
    """An on/off switch: a rounded track, green with the knob right when on, grey with it left when off."""
    track, edge = ("#2FB45A", "#1B7A3B") if on else ("#8A93A8", "#555E73")
    s = rect(6, 34, 116, 60, 30, fill=edge)
    s += rect(6, 30, 116, 60, 30, fill=track, stroke=edge, sw=3)
    cx = 92 if on else 36
    s += circle(cx, 62, 25, fill="#1A2240", op=0.25)
    s += circle(cx, 59, 25, fill="#FFFFFF", stroke=edge, sw=2)
    return svg(s)


def icon(glyph, base="default"):
    top, bot, edge = ICON_BASE[base]
    defs = lin("ib", [(0, top), (1, bot)])
    s = circle(64, 68, 58, fill=edge)
    s += circle(64, 62, 58, fill="url(#ib)", stroke=edge, sw=3)
    s += ellipse(64, 28, 38, 14, fill="#FFFFFF", op=0.22)
    return svg(s + glyph, defs)


W = "#FFFFFF"


def g_pause():
    return rect(40, 36, 16, 52, 5, fill=W) + rect(72, 36, 16, 52, 5, fill=W)


def g_play():
    return path("M48 34 L92 62 L48 90Z", fill=W, stroke=W, sw=6)


def g_restart():
    return (path("M88 48 A28 28 0 1 0 92 70", stroke=W, sw=11)
            + poly([(78, 30), (102, 34), (94, 56)], fill=W, stroke=W, sw=4))


def g_menu():
    s = ""
    for x in (38, 66):
        for y in (36, 64):
            s += rect(x, y, 22, 22, 5, fill=W)
    return s


def g_home():
    return (poly([(64, 28), (98, 58), (88, 58), (88, 92), (40, 92), (40, 58), (30, 58)], fill=W, stroke=W, sw=4)
            + rect(56, 68, 16, 24, 3, fill="#2F78E0"))


def g_next():
    return path("M40 36 L78 62 L40 88Z", fill=W, stroke=W, sw=6) + rect(80, 34, 12, 56, 4, fill=W)


def g_note():
    return (ellipse(48, 86, 13, 10, fill=W, extra='transform="rotate(-20 48 86)"')
            + ellipse(84, 78, 13, 10, fill=W, extra='transform="rotate(-20 84 78)"')
            + path("M58 84 L58 38 L94 30 L94 76", stroke=W, sw=7)
            + path("M58 42 L94 34", stroke=W, sw=12))


def g_speaker():
    return path("M30 50 L46 50 L66 32 L66 92 L46 74 L30 74Z", fill=W, stroke=W, sw=4)


def g_slash():
    return line(30, 30, 98, 94, "#D63A3A", 14) + line(30, 30, 98, 94, W, 5)


def g_waves():
    return path("M76 50 Q84 62 76 74", stroke=W, sw=7) + path("M86 40 Q100 62 86 84", stroke=W, sw=7)


def g_cross_small():
    return path("M78 50 L98 74 M98 50 L78 74", stroke=W, sw=8)


def g_shop():
    return (path("M46 48 Q46 26 64 26 Q82 26 82 48", stroke=W, sw=7)
            + path("M32 46 L96 46 L90 96 L38 96Z", fill=W, stroke=W, sw=4)
            + circle(50, 58, 4, fill="#A8760A") + circle(78, 58, 4, fill="#A8760A"))


def g_gear():
    pts = []
    for k in range(32):
        a = math.radians(k * 360 / 32)
        r = 36 if (k // 2) % 2 == 0 else 27
        pts.append((64 + r * math.cos(a), 62 + r * math.sin(a)))
    return poly(pts, fill=W, stroke=W, sw=3) + circle(64, 62, 12, fill="#2F78E0")


def g_help():
    return (path("M46 46 C46 24 82 24 82 46 C82 62 64 60 64 76", stroke=W, sw=12)
            + circle(64, 94, 7.5, fill=W))


def g_video():
    return (rect(28, 38, 58, 48, 10, fill=W) + poly([(86, 54), (104, 42), (104, 82), (86, 70)], fill=W)
            + path("M48 50 L66 62 L48 74Z", fill="#1B7A3B"))


def g_left():
    return path("M76 32 L46 62 L76 92", stroke=W, sw=14)


def g_right():
    return path("M52 32 L82 62 L52 92", stroke=W, sw=14)


def g_close():
    return path("M42 40 L86 84 M86 40 L42 84", stroke=W, sw=14)


ICONS = {
    "pause": (g_pause, "default", "two bars: pause"),
    "play": (g_play, "green", "triangle: play / resume"),
    "restart": (g_restart, "default", "circular arrow: restart the level"),
    "menu": (g_menu, "default", "four squares: level menu"),
    "home": (g_home, "default", "house: main menu"),
    "next": (g_next, "green", "triangle with bar: next level"),
    "music_on": (g_note, "violet", "music note: music on"),
    "music_off": (lambda: g_note() + g_slash(), "violet", "struck-out music note: music off"),
    "sound_on": (lambda: g_speaker() + g_waves(), "violet", "speaker with waves: sound on"),
    "sound_off": (lambda: g_speaker() + g_cross_small(), "violet", "speaker with a cross: sound off"),
    "shop": (g_shop, "gold", "shopping bag: skin shop"),
    "settings": (g_gear, "default", "gear: settings"),
    "help": (g_help, "default", "question mark: help pages"),
    "advert": (g_video, "green", "video camera: watch a rewarded advert"),
    "left": (g_left, "default", "left chevron: previous page"),
    "right": (g_right, "default", "right chevron: next page"),
    "close": (g_close, "red", "cross: close"),
}


def level_button(kind, harder=False):
    if harder:
        pal = {"locked": ("#8A7FA0", "#5E5474", "#3E3652"), "current": ("#FF9A6B", "#E0503A", "#8A2418"),
               "completed": ("#C7AEFF", "#8A5CE6", "#54309E")}[kind]
    else:
        pal = {"locked": ("#B8C0CE", "#8C95A6", "#5C6578"), "current": ("#FFE08A", "#F5B323", "#A8760A"),
               "completed": ("#7BE39B", "#2FB45A", "#1B7A3B")}[kind]
    top, bot, edge = pal
    defs = lin("lb", [(0, top), (1, bot)])
    s = rect(6, 14, 116, 110, 22, fill=edge)
    s += rect(6, 6, 116, 110, 22, fill="url(#lb)", stroke=edge, sw=4)
    s += rect(16, 14, 96, 20, 10, fill="#FFFFFF", op=0.25)
    if harder:
        for x in (22, 106):
            s += poly([(x - 8, 14), (x, 0), (x + 8, 14)], fill=edge)
        s += poly([(56, 8), (64, 0), (72, 8)], fill=edge)
    if kind == "locked":
        # The padlock fills the middle; the level's number sits small in the bottom-right corner.
        s += path("M50 54 L50 43 A14 14 0 0 1 78 43 L78 54", stroke=edge, sw=6)
        s += rect(41, 51, 46, 34, 7, fill=edge) + circle(64, 66, 5, fill=top)
    elif kind == "current":
        s += rect(2, 2, 124, 118, 26, stroke="#FFFFFF", sw=4, op=0.8)
        s += sparkle(100, 96, 10, "#FFFFFF") + sparkle(28, 96, 6, "#FFFFFF")
    else:
        # Won: a tick under the number (every win is a win; stars that all levels earn alike say nothing).
        s += path("M50 96 L60 105 L80 86", stroke="#FFFFFF", sw=7)
    return svg(s, defs)


def heart(empty=False):
    if empty:
        s = path(heart_path(64, 62, 52), fill="#5C6578", op=0.5, stroke="#3E4656", sw=5)
    else:
        defs = lin("ht", [(0, "#FF7A8A"), (1, "#D62840")])
        s = path(heart_path(64, 62, 52), fill="url(#ht)", stroke="#8A1024", sw=5)
        s += path("M30 44 Q34 26 52 28", stroke="#FFFFFF", sw=7, op=0.6)
        return svg(s, defs)
    return svg(s)


def badge():
    defs = lin("bd", [(0, "#FF8C86"), (1, "#E2433D")])
    s = circle(64, 64, 58, fill="url(#bd)", stroke="#FFFFFF", sw=8)
    s += circle(64, 64, 58, stroke="#9A2222", sw=2)
    s += ellipse(64, 32, 34, 12, fill="#FFFFFF", op=0.25)
    return svg(s, defs)


def goal_banner():
    # Drawn for a ribbon about five times wider than high: edges are thin across and thick along.
    defs = lin("gb", [(0, "#FFD35C"), (1, "#F0A020")])
    s = poly([(0, 24), (10, 24), (10, 124), (0, 124), (5, 74)], fill="#C97A12")
    s += poly([(128, 24), (118, 24), (118, 124), (128, 124), (123, 74)], fill="#C97A12")
    s += rect(6, 4, 116, 110, 2, fill="#A8600A")
    s += rect(8, 14, 112, 90, 2, fill="url(#gb)")
    s += rect(10, 22, 108, 16, 2, fill="#FFFFFF", op=0.35)
    return svg(s, defs)


def joystick_base():
    s = circle(64, 64, 60, fill="#1A2240", op=0.35)
    s += circle(64, 64, 58, stroke="#FFFFFF", sw=5, op=0.6)
    s += circle(64, 64, 36, stroke="#FFFFFF", sw=2, op=0.3)
    for a in (0, 90, 180, 270):
        s += group(poly([(64, 12), (74, 24), (54, 24)], fill="#FFFFFF", op=0.7), f"rotate({a} 64 64)")
    return svg(s)


def joystick_knob():
    defs = rad("jk", [(0, "#FFFFFF"), (0.6, "#D8E4FF"), (1, "#8FA8E0")], cx=0.4, cy=0.35, r=0.7)
    s = circle(64, 68, 54, fill="#1A2240", op=0.3)
    s += circle(64, 64, 54, fill="url(#jk)", stroke="#5A70A8", sw=4)
    s += circle(64, 64, 30, stroke="#8FA8E0", sw=3, op=0.6)
    return svg(s, defs)


def star_sprite(empty=False):
    if empty:
        return svg(poly(star_points(64, 68, 60, 27), fill="#5C6578", stroke="#3E4656", sw=5, op=0.6))
    defs = lin("st", [(0, "#FFE98A"), (1, "#F5B323")])
    s = poly(star_points(64, 68, 60, 27), fill="url(#st)", stroke="#A8760A", sw=5)
    s += poly(star_points(64, 68, 30, 14), fill="#FFFFFF", op=0.3)
    return svg(s, defs)


def coin():
    defs = lin("cn", [(0, "#FFE98A"), (1, "#E8A417")])
    s = circle(64, 68, 56, fill="#A8760A")
    s += circle(64, 64, 56, fill="url(#cn)", stroke="#A8760A", sw=4)
    s += circle(64, 64, 40, stroke="#C98A12", sw=4)
    s += poly(star_points(64, 64, 24, 11), fill="#FFF4C8", stroke="#C98A12", sw=2)
    return svg(s, defs)


def gem():
    s = poly([(64, 10), (112, 46), (64, 118), (16, 46)], fill="#3CC8E8", stroke="#1A7A9A", sw=4)
    s += poly([(64, 10), (88, 46), (64, 118), (40, 46)], fill="#7FE0F4")
    s += poly([(16, 46), (112, 46), (88, 46), (64, 10), (40, 46)], fill="#B8F0FC", op=0.8)
    s += path("M16 46 L112 46", stroke="#1A7A9A", sw=3)
    return svg(s)


def sparkle_sprite():
    return svg(sparkle(64, 64, 56, "#FFFFFF") + sparkle(64, 64, 30, "#FFF1A8"))


def card(gold):
    top, bot, edge = ("#FFE08A", "#F0A820", "#A8760A") if gold else ("#7FB8FF", "#3A78D8", "#1E4A96")
    defs = lin("cd", [(0, top), (1, bot)])
    s = rect(4, 4, 120, 120, 16, fill="url(#cd)", stroke=edge, sw=5)
    s += rect(14, 14, 100, 72, 10, fill="#FFFFFF", op=0.3)
    s += rect(14, 94, 100, 20, 8, fill=edge, op=0.35)
    return svg(s, defs)


def card_locked():
    s = rect(0, 0, 128, 128, 16, fill="#1A2240", op=0.55)
    s += path("M46 62 L46 48 A18 18 0 0 1 82 48 L82 62", stroke="#D8DCE4", sw=9)
    s += rect(34, 58, 60, 46, 9, fill="#D8DCE4", stroke="#6B7384", sw=4)
    s += circle(64, 78, 6, fill="#6B7384") + path("M64 80 L64 92", stroke="#6B7384", sw=5)
    return svg(s)


def check_mark():
    s = circle(64, 64, 56, fill="#2FB45A", stroke="#FFFFFF", sw=7)
    s += path("M36 66 L56 86 L94 44", stroke="#FFFFFF", sw=14)
    return svg(s)


def bar(fill):
    if fill:
        defs = lin("bf", [(0, "#7BE39B"), (1, "#2FB45A")])
        return svg(rect(0, 16, 128, 96, 20, fill="url(#bf)") + rect(8, 24, 112, 22, 11, fill="#FFFFFF", op=0.3), defs)
    return svg(rect(0, 8, 128, 112, 24, fill="#1A2240", op=0.6, stroke="#FFFFFF", sw=4))


def clock():
    s = circle(64, 68, 52, fill="#FFFFFF", stroke="#2B2F3A", sw=8)
    s += rect(54, 4, 20, 12, 3, fill="#2B2F3A") + path("M64 16 L64 22", stroke="#2B2F3A", sw=6)
    s += path("M64 68 L64 36 M64 68 L86 80", stroke="#E2433D", sw=7)
    s += circle(64, 68, 6, fill="#2B2F3A")
    return svg(s)


def speech_bubble():
    s = path("M14 10 L114 10 Q122 10 122 18 L122 86 Q122 94 114 94 L50 94 L28 118 L32 94 L14 94 "
             "Q6 94 6 86 L6 18 Q6 10 14 10Z", fill="#FFFFFF", stroke="#3A4A7A", sw=5)
    return svg(s)


def background_menu():
    defs = lin("bm", [(0, "#4B5FA8"), (1, "#6A4BA8")], x2=1, y2=1)
    s = rect(0, 0, 128, 128, fill="url(#bm)")
    # maze-like strokes that meet the tile edges at the same places, so tiles join cleanly
    s += path("M0 32 L32 32 L32 64 L64 64 M96 0 L96 32 L128 32 M64 128 L64 96 L96 96 L96 64 L128 64 "
              "M0 96 L32 96", stroke="#FFFFFF", sw=6, op=0.08)
    for x, y in ((16, 16), (80, 16), (112, 80), (48, 112), (16, 64)):
        s += circle(x, y, 3, fill="#FFFFFF", op=0.12)
    return svg(s, defs)


def background_level():
    # Plain: it is stretched over the whole view, where an edge would show as a frame.
    return svg(rect(0, 0, 128, 128, fill="#ECEFF5"))


# ---------------------------------------------------------------- catalogue

def catalogue():
    """(file name, svg text, description) for every sprite."""
    out = []
    add = lambda name, text, desc: out.append((name, text, desc))

    for number, (fn, desc) in SKINS.items():
        add(f"skin_{number}", svg(fn(), body_defs()), f"character body, skin {number}, {desc}; light grey for tinting")
    add("eyes", svg(eyes_shape()), "character eyes (\"Eay\" object), laid over any skin body at the same size")
    add("shakal", svg(shakal_eyes()), "blocky low-resolution eyes of skin 300 (\"Shakal\" object)")
    for name, col in COLOURS.items():
        add(f"character_{name}", character_coloured(col), f"plain character already coloured {name}, with eyes")
        add(f"ring_{name}", ring(col), f"{name} ring drawn round the character to show its colour")
    add("death_burst", death_burst(), "white star burst spawned where the character dies")

    add("wall", wall(), "maze wall block, fills its box")
    add("half_wall", half_wall(), "half-wall (one-way passage): translucent violet with a dashed edge and chevrons")
    add("blue_wall", blue_wall(), "blue glass wall, passable while carrying a clone")
    for name, col in COLOURS.items():
        add(f"book_wall_{name}", book_wall(col), f"book wall: shelf of {name} books, removed by a {name} book")
    add("eraser", eraser(), "eraser: pink rubber with a blue sleeve, vanishes when touched")

    add("door_green", door(GREEN), "green door: two green posts with a translucent curtain and push arrows")
    add("door_red", door(RED), "red door: two red posts with a translucent curtain and push arrows")
    add("door_grey", door(GREY), "grey neutral door look (untouched door in a door-touch level)")
    add("door_switch_green", door(GREEN, True), "green door look with swap arrows (switched by a pill)")
    add("door_switch_red", door(RED, True), "red door look with swap arrows (switched by a pill)")

    add("key", key(), "golden key")
    add("lock", lock(), "padlock placed on an exit for every key still to take")
    for name, col in COLOURS.items():
        add(f"exit_{name}_classic", exit_frame(col, False), f"{name} exit gate, arrow pointing out (exit at 0 degrees)")
        add(f"exit_{name}_reversed", exit_frame(col, True), f"{name} exit gate, flipped picture (exit at 90, 180, 270 degrees)")
        add(f"exit_image_{name}", exit_image(col), f"glowing {name} exit pad with a star, the part the character touches")

    for name, col in (("blue", BLUE), ("green", GREEN), ("red", RED)):
        add(f"portal_{name}", portal(col), f"{name} swirl portal")
        add(f"ghost_portal_{name}", portal(col, True), f"faint {name} ghost portal with a dashed rim (for followers)")

    names = ["wrapped pink candy", "orange swirl lollipop", "red and white peppermint", "heart candy",
             "star candy", "pink iced donut with sprinkles", "violet gumdrop"]
    for i in range(7):
        add(f"sweet_{i}", sweet(i), f"candy look {i}: {names[i]}")
        add(f"sweet_effect_{i}", burst(SWEET_COLOURS[i], i * 7), f"sparkle burst in the colour of candy {i}")
    add("pill", pill(), "pill: red and green capsule that swaps the doors' colours")
    add("pill_effect_1", pill_effect_1(), "pill effect: dashed green and red rings")
    add("pill_effect_2", pill_effect_2(), "pill effect: swap arrows with green and red plus signs")
    add("key_effect", key_effect(), "key pick-up effect: gold sparkles round a small key")
    for i in range(8):
        add(f"clone_{i}", clone(i), f"clone look {i}: {CLONES[i][2]} creature")
    add("hole", hole(), "dark hole in the floor where clones are dropped")

    for name, col in COLOURS.items():
        add(f"book_{name}", book(col), f"{name} book with a bookmark")
    for name, col in (("blue", BLUE), ("red", RED), ("green", GREEN)):
        add(f"minion_{name}", minion(col), f"{name} spiky one-eyed minion")
    add("pink_monster", monster_body(False), "pink monster body, fluffy, arms down, no keys (eyes separate)")
    add("pink_monster_keys", monster_body(True), "pink monster holding a key in each hand")
    add("pink_monster_eyes", monster_eyes(), "pink monster's eyes and brows, laid over the body")
    add("pink_monster_remains", monster_remains(), "pink puddle with crossed-out eyes left after the monster's defeat")
    add("guide", guide(), "guide (\"Rab\"): glowing golden bunny spirit with a green flag")

    add("panel", panel(), "dark blue panel background with a light inner edge")
    add("button", button(), "blue rounded button, normal")
    add("button_pressed", button(True), "blue rounded button, pressed")
    add("button_red", button(base="red"), "red rounded button: a destructive choice")
    add("button_green", button(base="green"), "green rounded button: the main choice")
    add("focus_ring", svg(circle(64, 64, 58, stroke="#FFFFFF", sw=8)), "white ring: the keyboard focus on a round button")
    add("switch_on", switch(True), "on/off switch, on: green track, knob right")
    add("switch_off", switch(False), "on/off switch, off: grey track, knob left")
    for name, (fn, base, desc) in ICONS.items():
        add(f"icon_{name}", icon(fn(), base), f"round icon button: {desc}")
    for kind in ("locked", "current", "completed"):
        add(f"level_{kind}", level_button(kind), f"classic level button, {kind} look")
        add(f"level_harder_{kind}", level_button(kind, True), f"harder-series level button (spiked top), {kind} look")
    add("life_heart", heart(), "red life heart")
    add("life_heart_empty", heart(True), "grey empty heart (life lost)")
    add("badge_circle", badge(), "red badge circle with white rim, for counters")
    add("goal_banner", goal_banner(), "golden ribbon banner for the level goal")
    add("joystick_base", joystick_base(), "translucent joystick ring with four arrows")
    add("joystick_knob", joystick_knob(), "joystick knob")
    add("star", star_sprite(), "gold star")
    add("star_empty", star_sprite(True), "grey empty star")
    add("coin", coin(), "decorative gold coin with a star")
    add("gem", gem(), "decorative cyan gem")
    add("sparkle", sparkle_sprite(), "decorative white twinkle")
    add("card_blue", card(False), "skin card picture, blue (not chosen)")
    add("card_gold", card(True), "skin card picture, gold (chosen)")
    add("card_locked", card_locked(), "dark overlay with a padlock for a locked skin card")
    add("check_mark", check_mark(), "green check badge, the chosen overlay")
    add("bar_back", bar(False), "dark rounded bar background (clocks, progress)")
    add("bar_fill", bar(True), "green rounded bar fill")
    add("clock", clock(), "stopwatch icon for the missions clock")
    add("speech_bubble", speech_bubble(), "white speech bubble for the training dialogue")
    add("pointer_arrow", pointer_arrow(), "gold arrow pointing up and right, at the pause button in the training")
    add("background_menu", background_menu(), "menu background tile: blue-violet with faint maze lines (tiles seamlessly)")
    add("background_level", background_level(), "level floor: plain pale grey-blue, stretched over the view")
    symbol_sprites(add)
    return out


# ---- colour symbols: a shape for each colour, readable without telling the hues apart ----

def symbol(shape):
    """White on a dark ring, so it reads on every colour it sits on."""
    if shape == "circle":
        return svg(circle(64, 64, 40, fill="#FFFFFF", stroke=INK, sw=12))
    if shape == "triangle":
        return svg(poly([(64, 16), (114, 106), (14, 106)], fill="#FFFFFF", stroke=INK, sw=12))
    return svg(rect(22, 22, 84, 84, 6, fill="#FFFFFF", stroke=INK, sw=12))


def icon_symbols():
    g = circle(42, 50, 14, fill=W) + poly([(86, 34), (102, 62), (70, 62)], fill=W)
    g += rect(52, 72, 26, 26, 3, fill=W)
    return icon(g)


def symbol_sprites(add):
    add("symbol_circle", symbol("circle"), "colour symbol for green: a white circle on a dark ring")
    add("symbol_triangle", symbol("triangle"), "colour symbol for red: a white triangle with a dark edge")
    add("symbol_square", symbol("square"), "colour symbol for blue: a white square with a dark edge")
    add("icon_symbols", icon_symbols(), "blue round button with a circle, triangle and square: colour symbols on/off")


def main():
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith(".svg"):
            os.remove(os.path.join(OUT, old))
    items = catalogue()
    for name, text, _ in items:
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
    if "--list" in sys.argv:
        for name, _, desc in items:
            print(f"| `{name}.svg` | {desc} |")
        return
    print(f"wrote {len(items)} sprites to {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
