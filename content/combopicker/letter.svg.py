"""The parchment of the news panel, with a strip of marsh along its foot."""

from kit import (blur, cattail, clipped, ellipse, group, leaf, lily, lily_pad, linear, picture, radial, rect,
                 shadowed, sprig)

WIDTH, HEIGHT = 888, 352
sheet = rect(0, 0, WIDTH, HEIGHT, 10, radial("#fffaea", "#f8ecc8", "#e6cd96", radius=0.75))


def bank():
    """What grows right of the middle."""
    reeds = (group(cattail(height, lean), at=(x, 6))
             for x, height, lean in ((364, 120, -14), (386, 168, -6), (408, 138, 8)))
    leaves = (group(leaf(length), at=(390, 10), rotate=angle) for length, angle in ((78, -52), (92, -22), (70, 20)))
    return (group(lily_pad(38, tilt=0.4), at=(128, -34)) + group(lily_pad(28, tilt=0.4, notch=220), at=(236, -20))
            + group(lily(22), at=(128, -34)) + "".join(reeds) + "".join(leaves))


ripples = (ellipse(0, -40, radius, radius * 0.16, stroke="#ffffff", line=1.4, opacity=1 - radius / 300)
           for radius in (96, 170, 250))
flourish = group(sprig(70, 6), at=(178, 0), rotate=76)

picture(WIDTH, HEIGHT, sheet, clipped(
    sheet,
    rect(0, HEIGHT - 110, WIDTH, 110, 0, linear("#7fc8bc00", "#7fc8bc90", "#3f9a9ad0")),
    rect(0, 0, WIDTH, HEIGHT, 10, stroke="#8a5a20", line=14, opacity=0.45, filter=blur(8)),
    group(flourish, group(flourish, scale=(-1, 1)), at=(WIDTH / 2, 58)),
    group(*ripples, shadowed(bank(), group(bank(), scale=(-1, 1)), group(lily_pad(70, tilt=0.36), at=(0, -44)),
                             group(lily(58), at=(0, -46)), opacity=0.35), at=(WIDTH / 2, HEIGHT))))
