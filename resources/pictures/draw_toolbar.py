#!/usr/bin/env python3
"""Pixel-art toolbar pictures (16x15) written as crisp SVG rectangles."""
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

if __name__ == '__main__':
    dest = sys.argv[1]
    os.makedirs(dest, exist_ok=True)
    for cmd, img in ICONS.items():
        assert len(img) == H and all(len(r) == W for r in img), cmd
        with open(os.path.join(dest, f'{cmd}.svg'), 'w') as f:
            f.write(svg(img))
    print(len(ICONS), 'pictures')
