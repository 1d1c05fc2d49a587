#!/usr/bin/env python3
"""Packs the icon's PNG sizes into tolvane.ico, the Windows program icon.

An icon file is a directory of images; each image here is a whole PNG
file, which Windows reads in icons at every size. Sizes 16 to 256, the
ones Windows asks for in menus, title bars, Explorer and the Start menu.
Usage: make_ico.py [folder holding tolvane-<size>.png, default this one]
"""
import os
import struct
import sys

SIZES = (16, 24, 32, 48, 64, 128, 256)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    images = [open(os.path.join(folder, f'tolvane-{size}.png'), 'rb').read() for size in SIZES]
    header = struct.pack('<HHH', 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries = b''
    for size, data in zip(SIZES, images):
        # A width or height of 256 is written as 0; 32 bits per pixel.
        side = size % 256
        entries += struct.pack('<BBBBHHII', side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(os.path.join(folder, 'tolvane.ico'), 'wb') as out:
        out.write(header + entries + b''.join(images))


if __name__ == '__main__':
    main()
