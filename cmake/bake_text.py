"""Bakes one text file, such as a scene, from the script that prints it.

Usage: bake_text.py SOURCE OUTPUT [--depfile FILE]
"""

from baking import argument_parser, read_source

if __name__ == "__main__":
    options = argument_parser(__doc__).parse_args()
    options.output.write_bytes(read_source(options))
