"""The ribbon that appears behind a word of praise."""

from kit import GOLD, INK, group, linear, path, picture, shadowed, sparkle

tail = (path("M78-12H106L99 8L106 27H78Z", linear("#8f1f66", "#4e0f44"), INK, 1.6)
        + path("M78 20H98L78 27Z", "#2c0828", INK, 1.2))
band = "M-98-22Q0-30 98-22V21Q0 15-98 21Z"

picture(216, 72,
        shadowed(tail, group(tail, scale=(-1, 1)), path(band, linear("#d2479a", "#8f1f72", "#641560"), INK, 1.8)),
        path("M-97-18.5Q0-26.5 97-18.5M-97 17.5Q0 11.5 97 17.5", stroke=GOLD, line=1.5),
        sparkle(-84, -24, 9), sparkle(72, 19, 7), centred=True)
