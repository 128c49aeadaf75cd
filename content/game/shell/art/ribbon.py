"""The cloth ribbon behind a heading."""

from kit import INK, gold, group, leaf, linear, path, picture, shadowed


def ribbon(width):
    half = width / 2 - 52
    tail = f"M{half - 34} -16H{half + 44}L{half + 28} 11L{half + 44} 38H{half - 34}Z"
    end = (group(leaf(40), at=(half - 4, -14), rotate=42) + group(leaf(32), at=(half - 2, -12), rotate=80)
           + path(tail, linear("#7a2470", "#421244"), INK, 2.4)
           + path(f"M{half} -11H{half + 38}M{half - 30} 33H{half + 38}", stroke="#d9a441", line=1.6)
           + path(f"M{half} 24L{half - 34} 38V22Z", "#240a28", INK, 2))
    band = f"M{-half} -34Q0 -42 {half} -34Q{half + 3} -4 {half} 26Q0 18 {-half} 26Q{-half - 3} -4 {-half} -34Z"
    trim = (path(f"M{1 - half} {y}Q0 {y - 8} {half - 1} {y}", stroke=paint, line=line)
            for y in (-30, 22) for paint, line in ((INK, 4.6), (gold(), 3)))
    folds = linear((0, "#1a0520a0"), (0.1, "#1a052000"), (0.5, "#ffb0e81c"), (0.9, "#1a052000"), (1, "#1a0520a0"),
                   end=(1, 0))
    picture(width, 104, shadowed(
        end, group(end, scale=(-1, 1)),
        path(band, linear("#b8449c", "#862a7c", "#591a5c")), path(band, folds, INK, 2.4), *trim, drop=3, soft=2.2),
        centred=True)
