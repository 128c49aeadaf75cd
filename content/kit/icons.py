"""The controls' icons: paths around the origin, within a box of 32."""

from .materials import gilded
from .svg import group, polar, polygon, star_outline


def _disc(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def _tile(x, y):
    return f"M{x + 3} {y}h6q3 0 3 3v6q0 3-3 3h-6q-3 0-3-3v-6q0-3 3-3Z"


ICONS = {
    "play": "M-9-12Q-9-15.5-6-13.7L13-2Q15.5 0 13 2L-6 13.7Q-9 15.5-9 12Z",
    "home": "M0-14.5L15.5 0L13.5 2.5L11 1V13H3.5V4H-3.5V13H-11V1L-13.5 2.5L-15.5 0Z",
    "help": "M-10-6C-10-17.5 10.5-17.5 10.5-6C10.5 1 3 1 3 6H-3.4C-3.4-2 4-2 4-6C4-10.5-3.6-10.5-3.6-6Z"
            + _disc(-0.2, 11.8, 3.6),
    "medal": "M-12-15H-4L0-9L4-15H12L6-5.5Q0-8.5-6-5.5Z" + _disc(0, 5, 10.5)
             + polygon((x, y + 5.3) for x, y in (polar(3 if step % 2 else 7, step * 36) for step in range(10))),
    "scores": "M-8-14H8V-11.5H15Q15 0 6 1.5Q4.5 3.5 2.5 4V9H7.5V14H-7.5V9H-2.5V4Q-4.5 3.5-6 1.5"
              "Q-15 0-15-11.5H-8ZM8-8.5V-2.5Q11.5-4 11.7-8.5ZM-8-8.5H-11.7Q-11.5-4-8-2.5Z",
    "quill": "M14-15C0-14-10-6-9.5 6L-14 14L-11.5 15L-7 8Q1 8 6 2.5L1.5 1.5L8.5-0.5Q10.5-3 11-6L7-6.5L12-8.5Z",
    "quit": "M-2.7-15H2.7V1H-2.7ZM-6.5-10.8V-4.2A8.3 8.3 0 1 0 6.5-4.2V-10.8A13.6 13.6 0 1 1-6.5-10.8Z",
    "more": _tile(-13.5, -13.5) + _tile(1.5, -13.5) + _tile(-13.5, 1.5)
            + "M5.3 1H9.7V5.3H14V9.7H9.7V14H5.3V9.7H1V5.3H5.3Z",
    "yes": "M-15 1L-10-4L-4 2.5L10-12.5L15-7.5L-4 12.5Z",
    "no": "M-12.5-8L-8-12.5L0-4.7L8-12.5L12.5-8L4.7 0L12.5 8L8 12.5L0 4.7L-8 12.5L-12.5 8L-4.7 0Z",
    "heart": "M0 13.5C-22-1-12-19.5 0-7.5C12-19.5 22-1 0 13.5Z",
    "star": star_outline(15.5, 7.5),
    "sound": "M-15-5H-9L0-13V13L-9 5H-15ZM3.5-4.5L5.8-7Q12 0 5.8 7L3.5 4.5Q7 0 3.5-4.5Z"
             "M8.5-10L11-12.5Q21 0 11 12.5L8.5 10Q16 0 8.5-10Z",
    "music": "M-6.5-11L12.5-15V6C12.5 13 1 14 1 8C1 4 6 2.5 9 3.7V-7.5L-3-5V9.5C-3 16.5-14.5 17.5-14.5 11.5"
             "C-14.5 7.5-9.5 6-6.5 7.2Z",
    "mail": "M-15-11H15V-9L0 1.5L-15-9ZM-15-5L0 5.5L15-5V11H-15Z",
    "gift": "M-14-6H-2V0H-14ZM2-6H14V0H2ZM-12 2.5H-2V14H-12ZM2 2.5H12V14H2Z"
            "M0-8C-14-7-12-21 0-10C12-21 14-7 0-8Z",
    "lock": "M-11.5-3H-8.5V-6C-8.5-17.5 8.5-17.5 8.5-6V-3H11.5V14H-11.5ZM-4.5-3H4.5V-6C4.5-12-4.5-12-4.5-6Z"
            "M-1.3 5.5A2.8 2.8 0 1 1 1.3 5.5L2 10.5H-2Z",
}


def icon(name, size=32):
    return group(gilded(ICONS[name]), scale=size / 32)
