"""The medals screen. Only a medal's picture fades while it is unearned: its name and rule stay readable."""

from kit import tag
from layout import medal_picture, paged_screen, scene, text, well

MEDALS = [
    ("First\\nSprout", "Complete\\nlevel 1."),
    ("Lily\\nHopper", "Win 10 levels\\nin a row without\\ngiving one up."),
    ("Firefly\\nFriend", "Complete\\nlevel 40."),
    ("Fen\\nDweller", "Complete\\nlevel 80."),
    ("Frost\\nWalker", "Complete\\nlevel 120."),
    ("Great\\nBloom", "Complete\\nlevel 160."),
    ("Evening\\nStar", "Earn a star on all 160 levels."),
    ("Twin\\nLights", "Earn two stars or more on all 160 levels."),
    ("Starry\\nNight", "Earn three stars on all 160 levels."),
    ("Slow and\\nSteady", "Complete 200 levels. Replays count too."),
    ("Busy\\nWings", "Make 4,000 swaps."),
    ("First\\nSpark", "Fire your first\\npower-up."),
    ("Four\\nWinds", "Fire all four\\nkinds of\\npower-up."),
    ("Chain\\nReaction", "Set off 100\\npower-ups with\\nother power-ups."),
    ("Wise\\nOwl", "Complete 50 levels in a row without a hint."),
    ("Marsh\\nMonarch", "Reach a score of 10,000,000\\nin one sitting."),
]


def card(index):
    name, rule = MEDALS[index]
    x = 512 + (index % 4 - 1.5) * 170
    return (well(x, 335, 162, 394)
            + tag("group", medal_picture(index), name=f"achievement{index + 1}", x=x, y=249)
            + text(name, "kitHeading", x, 394, 152, 64, size=23, leading=-4)
            + text(rule, "kitText", x, 484, 148, 96, size=19))


pages = ["".join(card(first + place) for place in range(4)) for first in range(0, len(MEDALS), 4)]
scene(paged_screen("Medals", pages, name="medalsScreen", class_="MedalsScreen", background="honey",
                   holder="medalsList", arrows=("prevMedals", "nextMedals")))
