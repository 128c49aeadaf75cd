"""Bakes one sound: an ABC score, played on sampled instruments, into Ogg Vorbis.

Usage: bake_sound.py SOURCE OUTPUT [--cache FOLDER]

The score says how it is finished in a comment: `% finish: loop|effect peak=DECIBELS seconds=LENGTH`.
Every channel, the drums' too, needs a `%%MIDI program`: there is no default instrument.
"""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

from baking import argument_parser, read_source, write_baked

SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
RATE = 44100
FINISH = re.compile(r"^% finish: (loop|effect) peak=(-\d+(?:\.\d+)?) seconds=(\d+(?:\.\d+)?) *$", re.MULTILINE)

SYNTH_SETTINGS = {
    "synth.sample-rate": RATE,
    "synth.gain": 0.5,
    "synth.default-soundfont": "",
    # Only the instruments that a score names are unpacked. A reset would add the piano, at a second a sound.
    "synth.dynamic-sample-loading": 1,
    "player.reset-synth": 0,
    "synth.lock-memory": 0,
    "synth.chorus.active": 0,
    # One soft hall for everything; a score sends each voice into it with controller 91.
    "synth.reverb.room-size": 0.7,
    "synth.reverb.damp": 0.4,
    "synth.reverb.width": 0.9,
    "synth.reverb.level": 0.7,
}

# -R makes the stream's serial number, and so the file, the same at every bake.
SOX = ["sox", "-R", "-V1"]
VORBIS = ["-C", "2", "-t", "ogg"]


class BakeError(Exception):
    pass


def run(*command):
    done = subprocess.run([str(word) for word in command], stdin=subprocess.DEVNULL, capture_output=True, text=True)
    if done.returncode:
        raise BakeError(f"{command[0]} failed:\n{done.stdout}{done.stderr}")
    return done.stdout


def perform(score, folder):
    """Plays the score into a recording, which runs on for seconds after the last note."""
    midi, recording = folder / "score.mid", folder / "recording.wav"
    # abc2midi reports success even for a bar of the wrong length or a note that it cannot read.
    complaints = re.findall(r"^(?:Warning|Error).*", run("abc2midi", score, "-o", midi), re.MULTILINE)
    if complaints:
        raise BakeError("\n".join(complaints))
    settings = (f"-o{name}={value}" for name, value in SYNTH_SETTINGS.items())
    # These commands also take the place of the user's own configuration. The 0 means: without a reset.
    commands = folder / "commands"
    commands.write_text(f"load {SOUND_FONT} 0\n")
    run("fluidsynth", "-niq", "-f", commands, *settings, "-O", "float", "-F", recording, midi)
    return recording


def as_loop(recording, length):
    """SoX's inputs and effects for a loop: what rings on after the last bar sounds under the first."""
    tail = recording.with_name("tail.wav")
    run(*SOX, recording, tail, "trim", f"{length}s")
    return ["--combine", "mix", recording, tail], ["trim", "0", f"{length}s"]


def as_effect(recording, length):
    """SoX's inputs and effects for an effect: it dies away over its second half."""
    return [recording], ["fade", "h", "0", f"{length}s", f"{length // 2}s"]


def render(score):
    finish = FINISH.search(score.read_text())
    if not finish:
        raise BakeError("no line of the form '% finish: loop|effect peak=-12 seconds=0.5'")
    kind, peak, seconds = finish.groups()
    if not SOUND_FONT.exists():
        raise BakeError(f"the sound font {SOUND_FONT} is not installed")
    shape = as_loop if kind == "loop" else as_effect
    with tempfile.TemporaryDirectory() as folder:
        inputs, effects = shape(perform(score, Path(folder)), round(float(seconds) * RATE))
        baked = Path(folder) / "baked.ogg"
        run(*SOX, *inputs, *VORBIS, baked, *effects, "gain", "-n", peak)
        return baked.read_bytes()


def main():
    options = argument_parser(__doc__).parse_args()
    try:
        # This script is part of the key, since it holds the settings.
        key = read_source(options) + Path(__file__).read_bytes()
        write_baked(options.output, lambda: render(options.source), key, options.cache)
    except (BakeError, OSError) as error:
        sys.exit(f"{options.source}: {error}")


if __name__ == "__main__":
    main()
