"""Packs a module.

Usage: pack_module.py OUTPUT NAME=FILE...
"""

import sys
import zipfile
from pathlib import Path

ALREADY_COMPRESSED = {".png", ".jpg", ".ogg"}


def main():
    output = Path(sys.argv[1])
    output.parent.mkdir(parents=True, exist_ok=True)
    partial = output.with_name(output.name + ".partial")
    with zipfile.ZipFile(partial, "w") as archive:
        for name, file in sorted(entry.split("=", 1) for entry in sys.argv[2:]):
            method = zipfile.ZIP_STORED if Path(name).suffix in ALREADY_COMPRESSED else zipfile.ZIP_DEFLATED
            # A ZipInfo of its own has a fixed date, so the same sources give the same bytes.
            archive.writestr(zipfile.ZipInfo(name), Path(file).read_bytes(), method, compresslevel=1)
    partial.replace(output)


if __name__ == "__main__":
    main()
