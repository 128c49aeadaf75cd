"""What the bakers share: their arguments, sources that are scripts, and the cache."""

import argparse
import contextlib
import hashlib
import io
import os
import runpy
import shutil
import sys
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent / "content"


def argument_parser(description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--cache", type=Path)
    parser.add_argument("--depfile", type=Path)
    return parser


def read_source(options):
    """The source's bytes or, for a script, what it prints. The depfile lists the content that the script imported."""
    source = options.source.resolve()
    if source.suffix == ".py":
        sys.dont_write_bytecode = True
        sys.path[:0] = [str(source.parent), str(CONTENT)]
        with contextlib.redirect_stdout(io.StringIO()) as printed:
            runpy.run_path(str(source), run_name="__main__")
        data = printed.getvalue().encode()
    else:
        data = source.read_bytes()

    if options.depfile:
        files = (getattr(module, "__file__", None) for module in list(sys.modules.values()))
        imported = [file for file in files if file and CONTENT in Path(file).resolve().parents]
        names = [str(name).replace(" ", "\\ ") for name in [options.output, source, *imported]]
        options.depfile.write_text(f"{names[0]}: {' '.join(names[1:])}\n")
    return data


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
