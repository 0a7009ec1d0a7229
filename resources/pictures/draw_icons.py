#!/usr/bin/env python3
"""The program icon and the collection-file icon, 48x48 vector pictures."""
import sys, os
import draw_toolbar as m

def digit_rects(d, x0, y0, colour):
    out = []
    for dy, row in enumerate(m.BIG[d]):
        dx = 0
        while dx < len(row):
            if row[dx] != 'X':
                dx += 1
                continue
            start = dx
            while dx < len(row) and row[dx] == 'X':
                dx += 1
            out.append(f'<rect x="{x0 + start}" y="{y0 + dy}" width="{dx - start}" height="1" fill="{colour}"/>')
    return out

def board(x, y, cells):
    """A 3x3 board of 11px cells at (x, y) with the given {index: (digit, colour)}."""
    out = [f'<rect x="{x}" y="{y}" width="35" height="35" fill="#ffffff"/>']
    for i in (1, 2):
        out.append(f'<rect x="{x + 1 + 11 * i}" y="{y}" width="1" height="35" fill="#9aa3ad"/>')
        out.append(f'<rect x="{x}" y="{y + 1 + 11 * i}" width="35" height="1" fill="#9aa3ad"/>')
    out.append(f'<rect x="{x + 0.5}" y="{y + 0.5}" width="34" height="34" fill="none" stroke="#202428"/>')
    for idx, (d, col) in cells.items():
        cx, cy = idx % 3, idx // 3
        out += digit_rects(d, x + 3 + 11 * cx, y + 1 + 11 * cy, col)
    return out

def app_icon():
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48" shape-rendering="crispEdges">',
           '<rect x="1" y="1" width="46" height="46" rx="7" fill="#2a62c9" shape-rendering="geometricPrecision"/>',
           '<rect x="3" y="3" width="42" height="42" rx="5" fill="#3f7be0" shape-rendering="geometricPrecision"/>']
    out += board(6, 6, {0: (5, '#202428'), 4: (9, '#2a62c9'), 8: (3, '#202428'), 2: (7, '#d23a32')})
    out.append('</svg>')
    return '\n'.join(out) + '\n'

def file_icon():
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48" shape-rendering="crispEdges">',
           '<path d="M6.5 1.5 H32.5 L41.5 10.5 V46.5 H6.5 Z" fill="#ffffff" stroke="#5a6068"/>',
           '<path d="M32.5 1.5 V10.5 H41.5" fill="#e4e8ee" stroke="#5a6068"/>',
           '<rect x="6" y="40" width="36" height="7" fill="#2a62c9"/>']
    out += board(7, 11, {0: (1, '#202428'), 4: (2, '#2a62c9'), 8: (3, '#202428')})
    out.append('</svg>')
    return '\n'.join(out) + '\n'

if __name__ == '__main__':
    dest = sys.argv[1]
    os.makedirs(dest, exist_ok=True)
    open(os.path.join(dest, 'kelro.svg'), 'w').write(app_icon())
    open(os.path.join(dest, 'kelro-collection.svg'), 'w').write(file_icon())
