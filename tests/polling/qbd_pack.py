#!/usr/bin/env python3
"""Independent reader and writer of .qbd data packs, used by the interop tests.

  qbd_pack.py pack FOLDER PACK     writes the pack of every file below FOLDER
  qbd_pack.py unpack PACK FOLDER   recreates the members of PACK below FOLDER
  qbd_pack.py zeros SIZES PACK     writes a pack of members z1, z2, ... of the comma-separated
                                   SIZES of zero bytes, streamed through zlib in blocks

Members: files before subfolders, names ordered without regard to case, then as spelled;
names in code page 1251 with a backslash between folders; each file one zlib stream made by
zlib.compressobj(9, zlib.DEFLATED, 15, 8). Exit status 1 for a malformed pack.
"""
import os
import struct
import sys
import zlib

MAGIC = 0x18061988


def ordered(names):
    return sorted(names, key=lambda n: (n.lower(), n))


def list_files(folder, prefix=""):
    here = os.path.join(folder, prefix) if prefix else folder
    entries = os.listdir(here)
    files = [n for n in entries if os.path.isfile(os.path.join(here, n)) and not os.path.islink(os.path.join(here, n))]
    dirs = [n for n in entries if os.path.isdir(os.path.join(here, n)) and not os.path.islink(os.path.join(here, n))]
    out = [prefix + n for n in ordered(files)]
    for d in ordered(dirs):
        out += list_files(folder, prefix + d + "/")
    return out


def pack(folder, target):
    members = list_files(folder)
    body = [struct.pack("<II", MAGIC, len(members))]
    for rel in members:
        with open(os.path.join(folder, rel), "rb") as f:
            data = f.read()
        z = zlib.compressobj(9, zlib.DEFLATED, 15, 8)
        stored = z.compress(data) + z.flush()
        name = rel.replace("/", "\\").encode("cp1251")
        body.append(struct.pack("<H", len(name)) + name + struct.pack("<I", len(stored)) + stored)
    with open(target, "wb") as f:
        f.write(b"".join(body))


def unpack(source, folder):
    with open(source, "rb") as f:
        data = f.read()
    magic, count = struct.unpack_from("<II", data, 0)
    if magic != MAGIC:
        raise ValueError("magic")
    pos = 8
    for _ in range(count):
        (length,) = struct.unpack_from("<H", data, pos)
        name = data[pos + 2:pos + 2 + length].decode("cp1251")
        pos += 2 + length
        (size,) = struct.unpack_from("<I", data, pos)
        pos += 4
        stored = data[pos:pos + size]
        if len(stored) != size:
            raise ValueError("truncated")
        pos += size
        z = zlib.decompressobj(15)
        content = z.decompress(stored)
        if not z.eof or z.unused_data:
            raise ValueError("stream")
        parts = name.split("\\")
        if any(p in ("", ".", "..") for p in parts):
            raise ValueError("name")
        path = os.path.join(folder, *parts)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(content)
    if pos != len(data):
        raise ValueError("trailing")


def zeros(sizes, target):
    sizes = [int(n) for n in sizes.split(",")]
    block = bytes(16 << 20)
    with open(target, "wb") as f:
        f.write(struct.pack("<II", MAGIC, len(sizes)))
        for i, size in enumerate(sizes, 1):
            z = zlib.compressobj(9, zlib.DEFLATED, 15, 8)
            parts = []
            left = size
            while left > 0:
                parts.append(z.compress(block[:min(left, len(block))]))
                left -= min(left, len(block))
            parts.append(z.flush())
            stored = b"".join(parts)
            name = ("z%d" % i).encode("cp1251")
            f.write(struct.pack("<H", len(name)) + name + struct.pack("<I", len(stored)) + stored)


def main(argv):
    commands = {"pack": pack, "unpack": unpack, "zeros": zeros}
    if len(argv) != 4 or argv[1] not in commands:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        commands[argv[1]](argv[2], argv[3])
    except (ValueError, struct.error, zlib.error, UnicodeError) as e:
        print("malformed pack:", e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
