#!/usr/bin/env python3
"""Draws the button glyphs and the program icon in the 16 VGA colours: XPM to be
compiled in, PNG for the desktop's icon theme, ICO for Windows."""
import math
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent

# The 16 colours of the classic VGA palette.
VGA = {
    'k': '#000000', 'm': '#800000', 'g': '#008000', 'o': '#808000',
    'n': '#000080', 'p': '#800080', 't': '#008080', 's': '#C0C0C0',
    'y': '#808080', 'r': '#FF0000', 'l': '#00FF00', 'e': '#FFFF00',
    'b': '#0000FF', 'f': '#FF00FF', 'a': '#00FFFF', 'w': '#FFFFFF',
}


def xpm(name, rows):
    used = sorted({c for row in rows for c in row} - {'.'})
    header = f'"{len(rows[0])} {len(rows)} {len(used) + 1} 1",'
    colours = ['"' + '. c None",'] + [f'"{c} c {VGA[c]}",' for c in used]
    body = [f'"{row}",' for row in rows]
    body[-1] = body[-1].rstrip(',')
    return '\n'.join([f'/* XPM */\nstatic const char *const {name}[] = {{', header, *colours, *body, '};\n'])


def canvas(size):
    return [['.'] * size for _ in range(size)]


def retry():
    img = canvas(16)
    for y in range(16):
        for x in range(16):
            r = math.hypot(x - 7.5, y - 7.5)
            angle = math.degrees(math.atan2(7.5 - y, x - 7.5)) % 360
            if 3.5 <= r <= 6.5 and not 20 <= angle <= 80:
                img[y][x] = 'g' if r > 5 or r < 4.5 else 'l'
    # arrowhead at the upper end of the ring, pointing down
    for dy, span in enumerate([(8, 15), (9, 14), (10, 13), (11, 12)]):
        for x in range(span[0], span[1] + 1):
            img[4 + dy][x] = 'g'
    return [''.join(row) for row in img]


def close():
    img = canvas(16)
    for i in range(3, 13):
        for d in (0, 1):
            img[i][min(15, i + d)] = 'm' if d else 'r'
            img[i][max(0, 15 - i - d)] = 'm' if d else 'r'
    return [''.join(row) for row in img]


DIGITS = {'2': ['111', '001', '111', '100', '111'],
          '1': ['010', '110', '010', '010', '111'],
          '0': ['111', '101', '101', '101', '111']}


def program():
    img = canvas(32)
    for y in range(1, 31):
        for x in range(1, 31):
            edge = x in (1, 30) or y in (1, 30)
            img[y][x] = 'k' if edge else 's'
    for i, colour in enumerate('lay'):
        left = 3 + i * 9
        for y in range(5, 11):
            for x in range(left, left + 8):
                edge = x in (left, left + 7) or y in (5, 10)
                img[y][x] = 'k' if edge else colour
        for row, bits in enumerate(DIGITS['210'[i]]):
            for col, bit in enumerate(bits):
                if bit == '1':
                    for dy in (0, 1, 2):
                        for dx in (0, 1):
                            img[14 + row * 3 + dy][left + 1 + col * 2 + dx] = 'g'
    return [''.join(row) for row in img]


def png(rows, scale=1):
    """The image as a PNG, each pixel scale x scale; '.' is transparent."""
    def rgba(c):
        return b'\0\0\0\0' if c == '.' else bytes.fromhex(VGA[c][1:]) + b'\xff'
    raw = b''.join(b'\0' + b''.join(rgba(c) * scale for c in row)
                   for row in rows for _ in range(scale))
    size = len(rows[0]) * scale

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    header = struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')


def ico(png_data, size):
    """A Windows icon holding one PNG image."""
    return struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', size, size, 0, 0, 1, 32, len(png_data), 22) + png_data


(ROOT / 'forms/glyphs/Retry.xpm').write_text(xpm('RetryGlyph', retry()))
(ROOT / 'forms/glyphs/Close.xpm').write_text(xpm('CloseGlyph', close()))
(ROOT / 'window/icons/trinaerzahlen.xpm').write_text(xpm('ProgramIconImage', program()))

icons = ROOT / 'window/icons'
icons.mkdir(exist_ok=True)
for scale in (1, 2, 4, 6, 16):  # 192 and 512 for a web app's home-screen icon
    (icons / f'trinaerzahlen-{32 * scale}.png').write_bytes(png(program(), scale))
(icons / 'trinaerzahlen.ico').write_bytes(ico(png(program()), 32))
