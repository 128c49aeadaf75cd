"""Colours are "#rrggbb" texts; a ramp is the run of them that one material shows from shadow to light."""


def mix(first, second, share):
    pairs = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


class Ramp:
    def __init__(self, colours):
        self.colours = colours.split()

    def __call__(self, tone):
        """The colour at a tone from 0, the deepest shadow, to 1, full light."""
        place = min(max(tone, 0), 0.9999) * (len(self.colours) - 1)
        return mix(self.colours[int(place)], self.colours[int(place) + 1], place % 1)

    def hazed(self, haze, share):
        """The same material seen through air of the given colour."""
        return Ramp(" ".join(mix(colour, haze, share) for colour in self.colours))

    def dimmed(self, brightest):
        """The same material in shade, where it gets no lighter than the given tone."""
        return Ramp(" ".join(self(brightest * step / 4) for step in range(5)))
