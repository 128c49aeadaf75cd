"""What the bakers of pictures and sounds share: their arguments, and the cache."""

import argparse
import hashlib
import os
import shutil
from pathlib import Path


def argument_parser(description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--cache", type=Path)
    return parser


def write_baked(output, render, key, cache):
    """Writes the bytes that `render()` returns; `key` holds everything on which they depend.

    The cache, if there is one, lets every build preset share the slow step.
    """
    output.parent.mkdir(parents=True, exist_ok=True)
    if not cache:
        output.write_bytes(render())
        return
    cached = cache / (hashlib.sha256(key).hexdigest() + output.suffix)
    if not cached.exists():
        cache.mkdir(parents=True, exist_ok=True)
        partial = cached.with_suffix(f".{os.getpid()}")
        partial.write_bytes(render())
        partial.replace(cached)
    shutil.copyfile(cached, output)
