#!/usr/bin/env python3
"""The toolbar pictures, 16 x 15: pixel art written as crisp SVG rectangles for screens of one
device pixel to the pixel, and the same pictures drawn as vectors for denser screens."""
import os, sys

W, H = 16, 15
PAL = {
    'k': '#202428', 'g': '#7a7f86', 'l': '#c9ced4', 'w': '#ffffff', 'b': '#2a62c9',
    'B': '#9cc2f2', 'r': '#d23a32', 'y': '#f1c232', 'Y': '#fbe79a', 'o': '#c98a18',
    'G': '#2f9e44', 'p': '#f0a0b0', 'P': '#c0607a', 'n': '#8a5a2b',
}

def blank():
    return [['.'] * W for _ in range(H)]

def put(img, x, y, rows):
    for dy, row in enumerate(rows):
        for dx, ch in enumerate(row):
            if ch != '.' and 0 <= x + dx < W and 0 <= y + dy < H:
                img[y + dy][x + dx] = ch

def fill(img, x0, y0, x1, y1, ch):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            img[y][x] = ch

def frame(img, x0, y0, x1, y1, ch):
    for x in range(x0, x1 + 1):
        img[y0][x] = img[y1][x] = ch
    for y in range(y0, y1 + 1):
        img[y][x0] = img[y][x1] = ch

def board(img, x=1, y=1, cell='w', line='g'):
    """A 13x13 three-by-three box glyph."""
    fill(img, x, y, x + 12, y + 12, cell)
    for o in (4, 8):
        for i in range(13):
            img[y + o][x + i] = line
            img[y + i][x + o] = line
    frame(img, x, y, x + 12, y + 12, 'k')

def recolor(rows, ch):
    return [''.join(ch if c == 'X' else '.' for c in r) for r in rows]

BIG = {
 1: ["...XX..","..XXX..",".XXXX..","...XX..","...XX..","...XX..","...XX..","...XX..","...XX..","...XX..",".XXXXXX"],
 2: [".XXXXX.","XX...XX",".....XX",".....XX","....XX.","...XX..","..XX...",".XX....","XX.....","XX.....","XXXXXXX"],
 3: [".XXXXX.","XX...XX",".....XX",".....XX","..XXXX.",".....XX",".....XX",".....XX",".....XX","XX...XX",".XXXXX."],
 4: ["....XX.","...XXX.","..XXXX.",".XX.XX.","XX..XX.","XX..XX.","XXXXXXX","....XX.","....XX.","....XX.","....XX."],
 5: ["XXXXXXX","XX.....","XX.....","XXXXXX.",".....XX",".....XX",".....XX",".....XX",".....XX","XX...XX",".XXXXX."],
 6: ["..XXXX.",".XX....","XX.....","XX.....","XXXXXX.","XX...XX","XX...XX","XX...XX","XX...XX","XX...XX",".XXXXX."],
 7: ["XXXXXXX",".....XX",".....XX","....XX.","....XX.","...XX..","...XX..","..XX...","..XX...","..XX...","..XX..."],
 8: [".XXXXX.","XX...XX","XX...XX","XX...XX",".XXXXX.","XX...XX","XX...XX","XX...XX","XX...XX","XX...XX",".XXXXX."],
 9: [".XXXXX.","XX...XX","XX...XX","XX...XX","XX...XX",".XXXXXX",".....XX",".....XX",".....XX","....XX.",".XXXX.."],
}
SMALL = {
 1: [".X.","XX.",".X.",".X.","XXX"], 2: ["XX.","..X",".X.","X..","XXX"],
 3: ["XX.","..X","XX.","..X","XX."], 5: ["XXX","X..","XX.","..X","XX."],
 9: [".X.","X.X",".XX","..X","XX."],
}

def emphasis(d):
    img = blank()
    fill(img, 1, 0, 14, 14, 'Y')
    frame(img, 1, 0, 14, 14, 'o')
    put(img, 5, 2, recolor(BIG[d], 'b'))
    return img

def transpose(img):
    """Mirror over the diagonal of the 15x15 square; the 16th column stays clear."""
    return [[img[x][y] if x < H else '.' for x in range(W)] for y in range(H)]

def art(rows):
    img = blank()
    put(img, 0, 0, rows)
    return img

ICONS = {}

ICONS[57601] = art([  # open: a folder
 "................",
 "................",
 ".kkkk...........",
 "kYYYYk..........",
 "kYYYYYkkkkkk....",
 "kYYYYYYYYYYk....",
 "kYYkkkkkkkkkkkk.",
 "kYkyyyyyyyyyyyyk",
 "kYkyyyyyyyyyyyk.",
 "kkyyyyyyyyyyyyk.",
 "kkyyyyyyyyyyyk..",
 "kyyyyyyyyyyyyk..",
 "kkkkkkkkkkkkk...",
 "................",
 "................"])

SAVE = [
 ".kkkkkkkkkkkkk..",
 ".kbkwwwwwwwkbk..",
 ".kbkwwwwwwwkbk..",
 ".kbkwwwwwwwkbk..",
 ".kbkwwwwwwwkbk..",
 ".kbbkkkkkkkbbk..",
 ".kbbbbbbbbbbbk..",
 ".kbbkkkkkkkbbk..",
 ".kbbklllgllkbk..",
 ".kbbklllgllkbk..",
 ".kbbklllgllkbk..",
 ".kkkkkkkkkkkkk..",
 "................",
 "................",
 "................"]
ICONS[57603] = art(SAVE)
img = art(SAVE)
put(img, 9, 6, [  # save as: the disk with a pencil
 "......kk",
 ".....kyk",
 "....kyk.",
 "...kyk..",
 "..kyk...",
 ".kyk....",
 "kpk.....",
 "kk......",
 "........"])
ICONS[57604] = img

ICONS[40001] = art([  # previous board
 "................",
 "................",
 "..kk......kk....",
 "..kk.....kbk....",
 "..kk....kbbk....",
 "..kk...kbbbk....",
 "..kk..kbbbbk....",
 "..kk.kbbbbbk....",
 "..kk..kbbbbk....",
 "..kk...kbbbk....",
 "..kk....kbbk....",
 "..kk.....kbk....",
 "..kk......kk....",
 "................",
 "................"])
ICONS[40002] = [list(reversed(r)) for r in ICONS[40001]]
ICONS[40003] = art([  # restart: a turning arrow
 "................",
 ".....GGGGG......",
 "...GGG...GGG....",
 "..GG.......GG...",
 ".GG.........G...",
 ".G.........GGG..",
 "GG........GGGGG.",
 "GG.......GGGGGGG",
 "GG..............",
 "GG..............",
 ".G..........G...",
 ".GG........GG...",
 "..GG......GG....",
 "...GGGGGGGG.....",
 "................"])
ICONS[57643] = art([  # undo: an arrow curving back
 "................",
 "................",
 "....b...........",
 "...bb...........",
 "..bbbbbbbbb.....",
 ".bbbbbbbbbbbb...",
 "..bbb.......bb..",
 "...bb........bb.",
 "....b........bb.",
 ".............bb.",
 "............bb..",
 "..........bbb...",
 "......bbbbbb....",
 "................",
 "................"])
for d in range(1, 10):
    ICONS[40010 + d] = emphasis(d)
ICONS[41000] = [list(reversed(r)) for r in ICONS[57643]]  # redo: the undo arrow mirrored
img = art([  # note mode: small notes in a cell, and a pencil
 "................",
 "kkkkkkkkkkkkk...",
 "kwwwwwwwwwwwk...",
 "kwBBwwwwwBBwk...",
 "kwBBwwwwwBBwk...",
 "kwwwwwwwwwwwk...",
 "kwwwwwBBwwwwk...",
 "kwwwwwBBwwwwk...",
 "kwwwwwwwwwwwk...",
 "kwBBwwwwwwwwk...",
 "kwBBwwwwwwwwk...",
 "kwwwwwwwwwwwk...",
 "kkkkkkkkkkkkk...",
 "................",
 "................"])
put(img, 7, 2, [
 ".......kk",
 "......kPk",
 ".....kyk.",
 "....kyk..",
 "...kyk...",
 "..kyk....",
 ".kyk.....",
 "kkk......",
 "k........"])
ICONS[41001] = img
INFO = [
 "....bbbbbbb.....",
 "..bbbbbbbbbbb...",
 ".bbbbbwwwbbbbb..",
 ".bbbbbwwwbbbbb..",
 "bbbbbbbbbbbbbbb.",
 "bbbbwwwwwbbbbbb.",
 "bbbbbbwwwbbbbbb.",
 "bbbbbbwwwbbbbbb.",
 "bbbbbbwwwbbbbbb.",
 "bbbbbbwwwbbbbbb.",
 ".bbbbbwwwbbbbb..",
 ".bbbbwwwwwwbbb..",
 "..bbbbbbbbbbb...",
 "....bbbbbbb.....",
 "................"]
ICONS[40032] = art(INFO)
img = art(INFO)
put(img, 8, 7, ["......kk", ".....kyk", "....kyk.", "...kyk..", "..kyk...", ".kyk....", "kpk.....", "kk......"])
ICONS[40064] = img
ICONS[40004] = art([  # board list
 "................",
 ".kkkkkkkkkkkkkk.",
 ".kwwwwwwwwwwwwk.",
 ".kwbbwkkkkkkwwk.",
 ".kwbbwwwwwwwwwk.",
 ".kwwwwwwwwwwwwk.",
 ".kwbbwkkkkkkkwk.",
 ".kwbbwwwwwwwwwk.",
 ".kwwwwwwwwwwwwk.",
 ".kwbbwkkkkkwwwk.",
 ".kwbbwwwwwwwwwk.",
 ".kwwwwwwwwwwwwk.",
 ".kwbbwkkkkkkwwk.",
 ".kkkkkkkkkkkkkk.",
 "................"])

img = blank(); board(img, 0, 1)
put(img, 8, 6, ["rr...rr", "rrr.rrr", ".rrrrr.", "..rrr..", ".rrrrr.", "rrr.rrr", "rr...rr"])
ICONS[40077] = img
img = blank(); board(img, 0, 1)
put(img, 9, 8, [".kkk..", "kGGGk.", "kGGGk.", ".kkk."])
fill(img, 9, 9, 15, 11, 'G'); fill(img, 11, 7, 13, 13, 'G')
frame(img, 10, 7, 14, 13, '.')
fill(img, 9, 9, 15, 11, 'G'); fill(img, 11, 7, 13, 13, 'G')
ICONS[40063] = img
img = blank(); board(img, 0, 1, cell='B')
fill(img, 9, 9, 15, 11, 'G'); fill(img, 11, 7, 13, 13, 'G')
ICONS[40073] = img

def cell_digit(bg, fg):
    img = blank()
    fill(img, 1, 0, 14, 14, bg)
    frame(img, 1, 0, 14, 14, 'k')
    put(img, 5, 2, recolor(BIG[5], fg))
    return img
ICONS[40051] = cell_digit('l', 'k')
ICONS[40050] = cell_digit('w', 'b')
ICONS[40052] = art([  # erase: an eraser over a cell
 "................",
 "........kkk.....",
 ".......kpppk....",
 "......kpppppk...",
 ".....kpppppppk..",
 "....kpppppppPk..",
 "...kPpppppppPk..",
 "..kwPPpppppPk...",
 ".kwwwPPpppPk....",
 ".kwwwwPPpPk.....",
 "..kwwwwPPk......",
 "...kwwwwk.......",
 "....kkkk........",
 "..kkkkkkkkkkkk..",
 "................"])
img = blank(); board(img, 0, 2)
fill(img, 1, 3, 3, 5, 'r')
put(img, 6, 0, ["..bbbbb..", ".b.....b.", "b.......b"])
put(img, 13, 3, ["bbb", ".b."])
fill(img, 12, 2, 12, 2, 'b')
ICONS[40055] = art([  # rotate clockwise: a board corner travels round
 "................",
 ".rrr...bbbbb....",
 ".rrr.bb.....bb..",
 ".rrrb.........b.",
 ".....b.......bbb",
 ".....b........b.",
 ".kkkkkkkkk......",
 ".kwwwkwwwk......",
 ".kwwwkwwwk..rrr.",
 ".kwwwkwwwk..rrr.",
 ".kkkkkkkkk..rrr.",
 ".kwwwkwwwk......",
 ".kwwwkwwwk......",
 ".kwwwkwwwk......",
 ".kkkkkkkkk......"])
ICONS[40056] = art([  # mirror left-right
 "................",
 ".......g........",
 "..b....g....b...",
 "..bb...g...bb...",
 "..bbb..g..bbb...",
 "..bbbb.g.bbbb...",
 "..bbbbbgbbbbb...",
 "..bbbbbgbbbbb...",
 "..bbbb.g.bbbb...",
 "..bbb..g..bbb...",
 "..bb...g...bb...",
 "..b....g....b...",
 ".......g........",
 "................",
 "................"])
ICONS[40057] = transpose(ICONS[40056])
img = blank()
put(img, 1, 1, recolor(BIG[1], 'b')); put(img, 9, 1, recolor(BIG[2], 'r'))
fill(img, 1, 13, 14, 13, 'k'); put(img, 0, 12, ["k"]); put(img, 0, 12, [".k", "kk", ".k"])
put(img, 13, 12, ["k.", "kk", "k."])
ICONS[40058] = img
ICONS[40059] = art([  # swap rows
 "................",
 ".bbbbbbbbbbbbb..",
 ".bbbbbbbbbbbbb..",
 "................",
 "...........k....",
 "..........kkk...",
 ".........kkkkk..",
 "...........k....",
 "..kkkkk....k....",
 "...kkk..........",
 "....k...........",
 "................",
 ".rrrrrrrrrrrrr..",
 ".rrrrrrrrrrrrr..",
 "................"])
ICONS[40060] = transpose(ICONS[40059])

def forced(cells):
    img = blank(); board(img, 1, 1)
    for (cx, cy, ch) in cells:
        fill(img, 2 + 4 * cx, 2 + 4 * cy, 4 + 4 * cx, 4 + 4 * cy, ch)
    return img
img = blank(); board(img, 1, 1)
fill(img, 2, 2, 4, 4, 'Y'); fill(img, 6, 2, 8, 4, 'Y'); fill(img, 10, 2, 12, 4, 'Y')
fill(img, 2, 6, 4, 8, 'Y'); fill(img, 6, 6, 8, 8, 'G'); fill(img, 10, 6, 12, 8, 'Y')
fill(img, 2, 10, 4, 12, 'Y'); fill(img, 6, 10, 8, 12, 'Y'); fill(img, 10, 10, 12, 12, 'Y')
frame(img, 1, 1, 13, 13, 'o')
ICONS[40068] = img
ICONS[40070] = forced([(0, 1, 'Y'), (1, 1, 'G'), (2, 1, 'Y'), (1, 0, 'Y'), (1, 2, 'Y')])
ICONS[40072] = forced([(1, 1, 'G')])
ICONS[40075] = forced([(x, y, 'G') for x in range(3) for y in range(3)])
ICONS[40074] = art([  # password: a key
 "................",
 "................",
 "..kkkk..........",
 ".kyyyyk.........",
 "kyyYYyyk........",
 "kyYkkYyk........",
 "kyYk.kykkkkkkk..",
 "kyYkkYyyyyyyyyk.",
 "kyyYYyykkkykkyk.",
 ".kyyyyk...k..k..",
 "..kkkk..........",
 "................",
 "................",
 "................",
 "................"])

ICONS[41080] = art([  # pause: a clock face with the two bars of a pause
 "................",
 ".....kkkkk......",
 "...kkwwwwwkk....",
 "..kwwwwwwwwwk...",
 "..kwwbbwbbwwk...",
 ".kwwwbbwbbwwwk..",
 ".kwwwbbwbbwwwk..",
 ".kwwwbbwbbwwwk..",
 ".kwwwbbwbbwwwk..",
 ".kwwwbbwbbwwwk..",
 "..kwwbbwbbwwk...",
 "..kwwwwwwwwwk...",
 "...kkwwwwwkk....",
 ".....kkkkk......",
 "................"])
ICONS[41081] = art([  # print: a printer with a sheet coming out
 "....kkkkkkkk....",
 "....kwwwwwwk....",
 "....kwggggwk....",
 "....kwwwwwwk....",
 ".kkkkkkkkkkkkkk.",
 "klllllllllllllGk",
 "kllllllllllllllk",
 "kggggggggggggggk",
 "kggkkkkkkkkkkggk",
 "kggkwwwwwwwwkggk",
 ".kkkwggggggwkkk.",
 "....kwwwwwwk....",
 "....kwggggwk....",
 "....kwwwwwwk....",
 "....kkkkkkkk...."])

ICONS[41020] = art([  # hint: a light bulb with its rays
 ".......y........",
 "..y.........y...",
 "...y..kkk..y....",
 ".....kYYYk......",
 "....kYwYYYk.....",
 "y...kYwYYYk...y.",
 "....kYYYYYk.....",
 "....kYYYYYk.....",
 ".....kYYYk......",
 "......kYk.......",
 ".....kgggk......",
 ".....klllk......",
 ".....kgggk......",
 "......kkk.......",
 "................"])

ICONS[41021] = art([  # check the entries: a board with a green tick over it
 "kkkkkkkkkkkkk...",
 "kwwwgwwwgwwwk...",
 "kwwwgwwwgwwwk...",
 "kwwwgwwwgwwwkG..",
 "kggggggggggGGG..",
 "kwwwgwwwgwGGGk..",
 "kwwwgwwwgGGGwk..",
 "kwGwgwwwGGGwwk..",
 "kgGGgggGGGgggk..",
 "kwGGGwGGGwgwwk..",
 "kwwGGGGGwwgwwk..",
 "kwwwGGGwwwgwwk..",
 "kkkkkGkkkkkkkk..",
 "................",
 "................"])

def svg(img, scale=1):
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}" shape-rendering="crispEdges">']
    for y, row in enumerate(img):
        x = 0
        while x < W:
            ch = row[x]
            if ch == '.':
                x += 1; continue
            x0 = x
            while x < W and row[x] == ch:
                x += 1
            out.append(f'<rect x="{x0}" y="{y}" width="{x - x0}" height="1" fill="{PAL[ch]}"/>')
    out.append('</svg>')
    return '\n'.join(out) + '\n'

# --- The same pictures as vector drawings, for screens of two device pixels to the pixel and more.
# One unit is a pixel of the 16 x 15 grid; outlines are one unit wide, so they stay as strong as
# at the grid's own size.

def _attrs(fill=None, stroke=None, sw=1.0, cap='round', join='round', extra=''):
    a = f' fill="{PAL[fill] if fill else "none"}"'
    if stroke:
        a += f' stroke="{PAL[stroke]}" stroke-width="{sw:g}" stroke-linecap="{cap}" stroke-linejoin="{join}"'
    return a + extra

def v_rect(x, y, w, h, fill=None, stroke=None, sw=1.0, rx=0):
    r = f' rx="{rx:g}"' if rx else ''
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}"{r}{_attrs(fill, stroke, sw, join="miter")}/>'

def v_path(d, fill=None, stroke=None, sw=1.0, cap='round', join='round'):
    return f'<path d="{d}"{_attrs(fill, stroke, sw, cap, join)}/>'

def v_circle(cx, cy, r, fill=None, stroke=None, sw=1.0):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}"{_attrs(fill, stroke, sw)}/>'

def v_line(x1, y1, x2, y2, stroke, sw=1.0, cap='round'):
    return f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}"{_attrs(None, stroke, sw, cap)}/>'

def v_poly(points, fill=None, stroke=None, sw=1.0):
    pts = ' '.join(f'{x:g},{y:g}' for x, y in points)
    return f'<polygon points="{pts}"{_attrs(fill, stroke, sw)}/>'

def v_group(parts, transform):
    return f'<g transform="{transform}">' + ''.join(parts) + '</g>'

# Digits as strokes in a box one unit wide and one tall.
DIGIT_PATHS = {
    1: "M.28 .2 L.55 0 L.55 1 M.22 1 L.88 1",
    2: "M.1 .26 C.1 -.02 .9 -.04 .9 .28 C.9 .52 .12 .7 .1 1 L.92 1",
    3: "M.12 .12 C.3 -.04 .88 -.02 .88 .25 C.88 .44 .66 .5 .42 .5 C.72 .5 .92 .6 .92 .76 C.92 1.04 .3 1.06 .08 .88",
    4: "M.7 1 L.7 0 L.05 .7 L.96 .7",
    5: "M.86 0 L.22 0 L.16 .46 C.36 .34 .9 .34 .9 .7 C.9 1.04 .3 1.06 .08 .88",
    6: "M.8 .04 C.48 -.06 .1 .16 .1 .62 C.1 .9 .3 1 .5 1 C.76 1 .9 .84 .9 .64 C.9 .44 .74 .32 .5 .32 C.3 .32 .14 .44 .11 .58",
    7: "M.08 0 L.92 0 L.42 1",
    8: "M.5 .46 C.24 .46 .14 .34 .14 .23 C.14 .08 .3 0 .5 0 C.7 0 .86 .08 .86 .23 C.86 .34 .76 .46 .5 .46 C.22 .46 .1 .6 .1 .74 C.1 .92 .3 1 .5 1 C.7 1 .9 .92 .9 .74 C.9 .6 .78 .46 .5 .46 Z",
    9: "M.2 .96 C.52 1.06 .9 .84 .9 .38 C.9 .1 .7 0 .5 0 C.24 0 .1 .16 .1 .36 C.1 .56 .26 .68 .5 .68 C.7 .68 .86 .56 .89 .42",
}

def _placed(d, x, y, w, h):
    """A path of absolute M, L, C and Z commands moved from the unit box into (x, y, w, h)."""
    import re
    tokens = re.findall(r'[MLCZ]|-?[0-9]*\.?[0-9]+', d)
    out, numbers = [], []
    for token in tokens:
        if token.isalpha():
            out.append(token)
            continue
        numbers.append(float(token))
        if len(numbers) == 2:
            out.append(f'{x + numbers[0] * w:.2f} {y + numbers[1] * h:.2f}')
            numbers = []
    return ' '.join(out)

def v_digit(d, x, y, h, colour, weight=0.17):
    """Digit d in a box of height h (and 0.62 h wide) at (x, y), strokes weight h wide."""
    return v_path(_placed(DIGIT_PATHS[d], x, y, 0.62 * h, h), stroke=colour, sw=weight * h)

def v_board(x, y, size=13, cell='w', line='g', frame='k'):
    """A board of three by three boxes."""
    third = size / 3
    parts = [v_rect(x, y, size, size, fill=cell)]
    for i in (1, 2):
        parts.append(v_line(x + i * third, y, x + i * third, y + size, line, 0.75, cap='butt'))
        parts.append(v_line(x, y + i * third, x + size, y + i * third, line, 0.75, cap='butt'))
    parts.append(v_rect(x, y, size, size, stroke=frame))
    return parts

def v_pencil(x0, y0, x1, y1, width=2.2):
    """A pencil from its end (x0, y0) to its tip (x1, y1)."""
    import math
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    nx, ny = -uy * width / 2, ux * width / 2
    bx, by = x1 - ux * 2.2, y1 - uy * 2.2  # where the point starts
    body = [(x0 + nx, y0 + ny), (bx + nx, by + ny), (bx - nx, by - ny), (x0 - nx, y0 - ny)]
    point = [(bx + nx, by + ny), (x1, y1), (bx - nx, by - ny)]
    return [v_poly(body, fill='y', stroke='k', sw=0.75), v_poly(point, fill='p', stroke='k', sw=0.75)]

def v_arrowhead(tip, towards, length=3.2, width=3.4, colour='b'):
    """A filled arrowhead with its tip at `tip`, coming from the direction of `towards`."""
    import math
    (tx, ty), (fx, fy) = tip, towards
    d = math.hypot(tx - fx, ty - fy)
    ux, uy = (tx - fx) / d, (ty - fy) / d
    bx, by = tx - ux * length, ty - uy * length
    nx, ny = -uy * width / 2, ux * width / 2
    return v_poly([(tx, ty), (bx + nx, by + ny), (bx - nx, by - ny)], fill=colour)

def mirrored(parts):
    return [v_group(parts, 'matrix(-1 0 0 1 16 0)')]

def transposed(parts):
    return [v_group(parts, 'matrix(0 1 1 0 0 0)')]

VECTORS = {}

VECTORS[57601] = [  # open: a folder
    v_path("M1 12 V3 H5 L6.3 4.3 H12.5 V6.5", fill='Y', stroke='k'),
    v_path("M1 12 L3.6 6.5 H15.2 L12.6 12 Z", fill='y', stroke='k'),
]
SAVE_V = [
    v_rect(1.5, 0.5, 12, 11, fill='b', stroke='k', rx=1),
    v_rect(4, 0.5, 7, 4.5, fill='w', stroke='k', sw=0.75),
    v_rect(4.5, 7, 6, 4.5, fill='l', stroke='k', sw=0.75),
    v_rect(8, 8, 1.2, 2.5, fill='g'),
]
VECTORS[57603] = SAVE_V
VECTORS[57604] = SAVE_V + v_pencil(15.2, 6.3, 9.2, 13.6)

PREVIOUS_V = [
    v_rect(2.5, 2.5, 1.5, 10, fill='k', stroke='k', sw=0.5),
    v_poly([(11.5, 2.2), (5.2, 7.5), (11.5, 12.8)], fill='b', stroke='k', sw=0.75),
]
VECTORS[40001] = PREVIOUS_V
VECTORS[40002] = mirrored(PREVIOUS_V)
VECTORS[40003] = [  # restart: an arrow round a circle
    v_path("M12.3 4.2 A5.4 5.4 0 1 0 13.2 9", stroke='G', sw=2, cap='butt'),
    v_poly([(15.6, 2.8), (15.4, 8.2), (10.2, 6.6)], fill='G'),
]
UNDO_V = [
    v_path("M5 4.2 H9.8 C12.4 4.2 14 6 14 8.3 C14 10.6 12.4 12.4 9.8 12.4 H6", stroke='b', sw=2, cap='butt'),
    v_poly([(0.8, 4.2), (5.4, 0.6), (5.4, 7.8)], fill='b'),
]
VECTORS[57643] = UNDO_V
VECTORS[41000] = mirrored(UNDO_V)

def v_emphasis(d):
    return [v_rect(1.5, 0.5, 13, 14, fill='Y', stroke='o', rx=1.5), v_digit(d, 5.3, 3, 9, 'b', 0.19)]
for d in range(1, 10):
    VECTORS[40010 + d] = v_emphasis(d)

VECTORS[41001] = [  # note mode: small notes in a cell, and a pencil
    v_rect(0.5, 1.5, 12, 11, fill='w', stroke='k'),
    v_rect(2, 3, 2, 2, fill='B'), v_rect(9, 3, 2, 2, fill='B'),
    v_rect(5.5, 6.5, 2, 2, fill='B'), v_rect(2, 9.5, 2, 2, fill='B'),
] + v_pencil(15.6, 2.2, 8.2, 9.8)

INFO_V = [
    v_circle(7.5, 7, 6.6, fill='b'),
    v_circle(7.5, 3.7, 1.2, fill='w'),
    v_path("M5.8 6 H8.6 V10.6 H9.6 V11.8 H5.6 V10.6 H6.6 V7.2 H5.8 Z", fill='w'),
]
VECTORS[40032] = INFO_V
VECTORS[40064] = INFO_V + v_pencil(15.6, 6.6, 9.4, 13.8)
VECTORS[40004] = [  # board list
    v_rect(1.5, 1.5, 13, 12, fill='w', stroke='k'),
] + [part for y in (3.2, 6.2, 9.2) for part in (
    v_rect(3, y, 2, 2, fill='b'), v_line(6.5, y + 1, 12.5, y + 1, 'k', 1, cap='butt'))]

VECTORS[40077] = v_board(0.5, 1.5) + [  # delete a board: a red cross over it
    v_line(9, 7, 14.5, 12.5, 'r', 2.2), v_line(14.5, 7, 9, 12.5, 'r', 2.2)]
PLUS_V = [v_path("M12 6.8 V14.2 M8.3 10.5 H15.7", stroke='G', sw=2.4, cap='butt')]
VECTORS[40063] = v_board(0.5, 1.5) + PLUS_V
VECTORS[40073] = v_board(0.5, 1.5, cell='B') + PLUS_V

def v_cell_digit(background, colour):
    return [v_rect(1.5, 0.5, 13, 14, fill=background, stroke='k'), v_digit(5, 5.3, 3, 9, colour, 0.19)]
VECTORS[40051] = v_cell_digit('l', 'k')
VECTORS[40050] = v_cell_digit('w', 'b')
VECTORS[40052] = [  # erase: an eraser over a cell
    v_poly([(8.6, 1.2), (14, 6.6), (8.2, 12.4), (2.8, 7)], fill='p', stroke='k', sw=1),
    v_poly([(2.8, 7), (5.5, 9.7), (4.3, 10.9), (1.6, 8.2)], fill='w', stroke='k', sw=1),
    v_line(1.5, 14, 14.5, 14, 'k', 1, cap='butt'),
]
VECTORS[40055] = [  # rotate clockwise: a board corner travels round
    v_rect(1, 6.5, 8.5, 8, fill='w', stroke='k'),
    v_line(5.25, 6.5, 5.25, 14.5, 'k', 0.75, cap='butt'), v_line(1, 10.5, 9.5, 10.5, 'k', 0.75, cap='butt'),
    v_rect(1, 1, 3, 3, fill='r'), v_rect(12, 8, 3, 3, fill='r'),
    v_path("M6 2.6 C9.5 1 12.8 2.4 13.6 5.2", stroke='b', sw=1.2),
    v_arrowhead((13.8, 7.4), (13.4, 4), 2.6, 3),
]
MIRROR_V = [
    v_line(7.5, 1, 7.5, 14, 'g', 1, cap='butt'),
    v_poly([(2.5, 2.5), (6.3, 7.5), (2.5, 12.5)], fill='b'),
    v_poly([(12.5, 2.5), (8.7, 7.5), (12.5, 12.5)], fill='b'),
]
VECTORS[40056] = MIRROR_V
VECTORS[40057] = transposed(MIRROR_V)
VECTORS[40058] = [  # swap two digits
    v_digit(1, 1, 1, 9, 'b', 0.2), v_digit(2, 9, 1, 9, 'r', 0.2),
    v_path("M2.5 12.8 H13.5", stroke='k', sw=1, cap='butt'),
    v_arrowhead((0.6, 12.8), (3, 12.8), 2.4, 3, 'k'), v_arrowhead((15.4, 12.8), (13, 12.8), 2.4, 3, 'k'),
]
SWAP_ROWS_V = [
    v_rect(1, 1, 13, 2.4, fill='b'), v_rect(1, 11.6, 13, 2.4, fill='r'),
    v_line(11.2, 5.8, 11.2, 9.4, 'k', 1, cap='butt'), v_arrowhead((11.2, 4.2), (11.2, 7), 2.2, 3.2, 'k'),
    v_line(3.8, 5.6, 3.8, 9.2, 'k', 1, cap='butt'), v_arrowhead((3.8, 10.8), (3.8, 8), 2.2, 3.2, 'k'),
]
VECTORS[40059] = SWAP_ROWS_V
VECTORS[40060] = transposed(SWAP_ROWS_V)

def v_forced(cells, frame='k'):
    parts = v_board(1.5, 1.5, 12, frame=frame)[:-1]
    for (cx, cy, ch) in cells:
        parts.insert(1, v_rect(1.5 + 4 * cx, 1.5 + 4 * cy, 4, 4, fill=ch))
    return parts + [v_rect(1.5, 1.5, 12, 12, stroke=frame)]
VECTORS[40068] = v_forced([(x, y, 'G' if (x, y) == (1, 1) else 'Y') for x in range(3) for y in range(3)], 'o')
VECTORS[40070] = v_forced([(0, 1, 'Y'), (1, 1, 'G'), (2, 1, 'Y'), (1, 0, 'Y'), (1, 2, 'Y')])
VECTORS[40072] = v_forced([(1, 1, 'G')])
VECTORS[40075] = v_forced([(x, y, 'G') for x in range(3) for y in range(3)])
VECTORS[40074] = [  # password: a key
    v_path("M7 6.6 H14.4 V8.4 H13.2 V10.2 H11.8 V8.4 H10.6 V9.8 H9.2 V8.4 H7 Z", fill='y', stroke='k', sw=0.75),
    v_circle(4.3, 7.5, 3.4, fill='y', stroke='k'),
    v_circle(3.6, 7.5, 1.1, fill='Y', stroke='k', sw=0.75),
]
VECTORS[41080] = [  # pause: a clock face with the two bars of a pause
    v_circle(7.5, 7.5, 6.5, fill='w', stroke='k'),
    v_rect(5.2, 4.2, 1.8, 6.6, fill='b'), v_rect(8.2, 4.2, 1.8, 6.6, fill='b'),
]
VECTORS[41081] = [  # print: a printer with a sheet coming out
    v_rect(4.5, 0.5, 7, 4, fill='w', stroke='k'),
    v_rect(0.5, 4.5, 15, 6, fill='l', stroke='k', rx=1),
    v_rect(0.5, 7, 15, 3.5, fill='g'),
    v_circle(13.3, 5.9, 0.6, fill='G'),
    v_rect(4.5, 8.5, 7, 6, fill='w', stroke='k'),
    v_line(6, 11, 10, 11, 'g', 0.75, cap='butt'), v_line(6, 12.8, 10, 12.8, 'g', 0.75, cap='butt'),
]
VECTORS[41020] = [  # hint: a light bulb with its rays
    v_path("M7.5 2.6 C10.2 2.6 11.6 4.4 11.6 6.5 C11.6 8.4 10.2 9.2 9.6 10.6 H5.4 C4.8 9.2 3.4 8.4 3.4 6.5 C3.4 4.4 4.8 2.6 7.5 2.6 Z", fill='Y', stroke='k'),
    v_path("M5.6 5.6 C5.8 4.6 6.4 4.1 7.2 4", stroke='w', sw=1),
    v_rect(5.4, 10.6, 4.2, 3, fill='l', stroke='k', sw=0.75),
    v_line(5.4, 12.1, 9.6, 12.1, 'g', 0.75, cap='butt'),
    v_line(7.5, 0.2, 7.5, 1.2, 'o', 1), v_line(2, 1.6, 2.8, 2.4, 'o', 1), v_line(13, 1.6, 12.2, 2.4, 'o', 1),
    v_line(0.4, 6.3, 1.6, 6.3, 'o', 1), v_line(14.6, 6.3, 13.4, 6.3, 'o', 1),
]
VECTORS[41021] = v_board(0.5, 0.5, 12.5) + [  # check the entries: a green tick over a board
    v_path("M2.6 7.6 L5.6 10.8 L13.6 2.6", stroke='w', sw=3.6),
    v_path("M2.6 7.6 L5.6 10.8 L13.6 2.6", stroke='G', sw=2),
]

def svg_vector(parts):
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">']
    out += parts
    out.append('</svg>')
    return '\n'.join(out) + '\n'

if __name__ == '__main__':
    dest = sys.argv[1]
    os.makedirs(dest, exist_ok=True)
    assert set(VECTORS) == set(ICONS), set(VECTORS) ^ set(ICONS)
    for cmd, img in ICONS.items():
        assert len(img) == H and all(len(r) == W for r in img), cmd
        with open(os.path.join(dest, f'{cmd}.svg'), 'w') as f:
            f.write(svg(img))
        with open(os.path.join(dest, f'{cmd}@2x.svg'), 'w') as f:
            f.write(svg_vector(VECTORS[cmd]))
    print(len(ICONS), 'pictures, each on the pixel grid and as a vector drawing')
