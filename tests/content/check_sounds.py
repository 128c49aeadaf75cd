"""Measures the baked sounds: their levels, how effects start and end, and the seams of the music.

Usage: check_sounds.py FOLDER, the folder of the baked .ogg files
"""

import math
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from array import array
from itertools import zip_longest
from typing import NamedTuple
from pathlib import Path

SCENE = Path(__file__).resolve().parents[2] / "content/game/sounds.scene.xml"
RATE = 44100
CHANNELS = 2
BUDGET_BYTES = 2_000_000
ENCODING_NOISE = 0.002

# The loudest moment of play: the mixer starts at most four copies of a sound at once.
PLAY_VOLUME = 0.6
PILE_UP = {"points1.wav": 4, "points2.wav": 4, "powerUp_activated.wav": 1}


def decode(file):
    """The samples, left and right in turn, between -1 and 1."""
    command = ["sox", file, "-t", "f32", "-r", str(RATE), "-c", str(CHANNELS), "-"]
    return array("f", subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout)


def span(seconds):
    return round(seconds * RATE) * CHANNELS


def windows(samples, seconds):
    return (samples[start : start + span(seconds)] for start in range(0, len(samples), span(seconds)))


def peak(samples):
    return max(max(samples), -min(samples))


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def level(samples):
    """The root mean square, in decibels below full scale."""
    return decibels(math.sqrt(sum(math.hypot(*part) ** 2 for part in windows(samples, 1)) / len(samples)))


def loud_passages(samples):
    """The level that the music's louder bars reach: one in ten of its moments is louder still."""
    moments = sorted(level(part) for part in windows(samples, 0.05) if len(part) == span(0.05))
    return moments[len(moments) * 9 // 10]


class MusicLevels(NamedTuple):
    """Each is that of the piece that is louder by it."""

    overall: float
    loud_passages: float


def effect_faults(samples, music):
    top = peak(samples)
    onset = next(index for index, sample in enumerate(samples) if abs(sample) >= top / 30)
    if onset > span(0.010):
        yield f"starts after {1000 * onset / span(1):.1f} ms"
    if peak(samples[-span(0.002) :]) > top / 100:
        yield "is cut off while it still sounds"
    loudest = max(map(level, windows(samples, 0.05)))
    if loudest < music.loud_passages + 3:
        yield f"at {loudest:.1f} dB does not stand out from the music's louder bars at {music.loud_passages:.1f} dB"


def music_faults(samples, music):
    if len(samples) < span(60):
        yield "is shorter than a minute"
    around_seam = samples[-span(1) :] + samples[: span(1)]
    if min(map(level, windows(around_seam, 0.02))) < music.overall - 25:
        yield "falls silent where it loops"
    for channel in range(CHANNELS):
        # A click is a step across the seam that is far larger than the steps beside it.
        before, after = samples[channel - span(0.002) :: CHANNELS], samples[channel : span(0.002) : CHANNELS]
        usual = max(abs(b - a) for side in (before, after) for a, b in zip(side, side[1:]))
        if abs(after[0] - before[-1]) > 2 * usual + ENCODING_NOISE:
            yield f"clicks where it loops: a step of {abs(after[0] - before[-1]):.4f} among steps of {usual:.4f}"


def pile_up_peak(sounds):
    """Adds peaks rather than samples, so that the result does not rest on waves that happen to cancel."""
    peaks = ([copies * peak(part) for part in windows(sounds[name], 0.02)] for name, copies in PILE_UP.items())
    effects = max(map(sum, zip_longest(*peaks, fillvalue=0)))
    return PLAY_VOLUME * (effects + peak(sounds["gameMusicFile.wav"]))


def faults(folder):
    rows = ElementTree.parse(SCENE).findall("sound")
    files = {row.get("name"): folder / Path(row.get("src")).name for row in rows}
    if missing := [file for file in files.values() if not file.is_file()]:
        yield from (f"{file} is missing" for file in missing)
        return
    if (size := sum(file.stat().st_size for file in files.values())) > BUDGET_BYTES:
        yield f"the sounds take {size} bytes, more than {BUDGET_BYTES}"

    sounds = {name: decode(file) for name, file in files.items()}
    music = {row.get("name") for row in rows if row.get("stream") == "true"}
    pieces = [sounds[name] for name in music]
    levels = MusicLevels(max(map(level, pieces)), max(map(loud_passages, pieces)))
    for name, samples in sounds.items():
        if not -24 < (top := decibels(peak(samples))) < -1:
            yield f"{files[name].name} peaks at {top:.1f} dB: it is too faint, or clips"
        check = music_faults if name in music else effect_faults
        yield from (f"{files[name].name} {fault}" for fault in check(samples, levels))
    if (top := pile_up_peak(sounds)) >= 1:
        yield f"a blast with its point sounds and the music clips, at {top:.2f} of full scale"


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit("\n".join(faults(Path(sys.argv[1]))) or None)
