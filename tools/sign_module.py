#!/usr/bin/env python3
"""Makes a publisher's key, and signs modules with it so that their code may run after a download."""

import argparse
import io
import os
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

SIGNATURE_FILE = "module.sig"


def openssl(*arguments, given=None):
    return subprocess.run(["openssl", *map(str, arguments)], input=given, stdout=subprocess.PIPE, check=True).stdout


def make_key(key):
    """Writes a new private key, for its owner's eyes alone, and prints the setting for the build's descriptor."""
    private = openssl("genpkey", "-algorithm", "ed25519")
    # Never over an existing key: every installed copy of the program depends on that one.
    with open(os.open(key, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600), "wb") as file:
        file.write(private)
    public = openssl("pkey", "-pubout", given=private).decode().splitlines()[1]
    print(f'<setting name="modulePublicKey">{public}</setting>')


def signature(key, files):
    """Signs what src/runtime/modules/Signature.h describes."""
    with tempfile.NamedTemporaryFile() as content:
        for name, data in sorted((entry.filename.encode(), data) for entry, data in files):
            content.write(b"%s\0%d\0%s" % (name, len(data), data))
        content.flush()
        return openssl("pkeyutl", "-sign", "-rawin", "-inkey", key, "-in", content.name)


def sign(key, module, output):
    """Writes a copy of the module with a signature, in place of any that it had."""
    with zipfile.ZipFile(module) as archive:
        files = [(entry, archive.read(entry)) for entry in archive.infolist() if entry.filename != SIGNATURE_FILE]
    signed = io.BytesIO()
    with zipfile.ZipFile(signed, "w") as archive:
        for entry, data in [*files, (zipfile.ZipInfo(SIGNATURE_FILE), signature(key, files))]:
            archive.writestr(entry, data)
    partial = output.with_name(output.name + ".partial")
    partial.write_bytes(signed.getvalue())
    partial.replace(output)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True, metavar="COMMAND")
    for name, action, arguments in (("keygen", make_key, ["key"]), ("sign", sign, ["key", "module", "output"])):
        command = commands.add_parser(name, help=action.__doc__, description=action.__doc__)
        command.set_defaults(action=action)
        for argument in arguments:
            command.add_argument(argument, type=Path)
    options = vars(parser.parse_args())
    try:
        options.pop("action")(**options)
    except (OSError, zipfile.BadZipFile, subprocess.CalledProcessError) as error:
        sys.exit(f"{parser.prog}: {error}")


if __name__ == "__main__":
    main()
