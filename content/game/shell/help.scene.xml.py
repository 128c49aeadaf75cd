"""The six help pages, illustrated with the board's own pieces."""

from layout import box, cell, clip, image, medal_picture, paged_screen, scene, text, well

LIT_CELL = dict(fill="#1f8f9c", fillBottom="#14566e", stroke="#ffe08a", strokeWidth=1.5)


def page(title, lead, *illustration):
    return (text(title, "kitHeading", 512, 152, 640, 40, size=28)
            + text(lead, "kitText", 512, 204, 670, 60, valign="middle") + "".join(illustration))


def caption(words, x, y, width=210, height=54, **attributes):
    return text(words, "kitText", x, y, width, height, size=19, color="#ffe9a0", **attributes)


def board(x, y, rows, size, lit=lambda column, row: False):
    """A patch of board centred on (x, y). A digit is a gem; `lit` is asked with cells counted from the centre."""
    width, height = len(rows[0]), len(rows)
    shapes = [box(x, y, width * size + 10, height * size + 10, radius=12, fill="#06101ccc", stroke="#f2c14e70",
                  strokeWidth=1.5)]
    for row, line in enumerate(rows):
        for column, piece in enumerate(line):
            dx, dy = column - (width - 1) / 2, row - (height - 1) / 2
            paint = LIT_CELL if lit(dx, dy) else dict(fill="#7fd8d018")
            shapes.append(box(x + dx * size, y + dy * size, size - 3, size - 3, radius=size / 7, **paint))
            if piece.isdigit():
                shapes.append(clip(f"gem{piece}", x + dx * size, y + dy * size, scale=size / 84))
    return "".join(shapes)


def arrow(x, y, rotation=0, scale=1.0):
    return cell("shell/art/pointers.png", 0, 64, 64, x, y, rotation=rotation, scale=scale)


def hand(x, y):
    """A hand whose fingertip is at (x, y)."""
    return cell("shell/art/pointers.png", 1, 64, 64, x + 12, y + 26)


def swapping():
    return page(
        "Swap gems",
        "Drag a gem onto any neighbour, even a diagonal one.\\nA swap that lines nothing up is undone.",
        board(286, 356, ["412", "300", "025"], 62, lambda x, y: (x, y) == (-1, 1)),
        arrow(224, 385, -90, 0.7), hand(232, 426), caption("Swap straight…", 286, 504),
        board(512, 356, ["114", "215", "302"], 62, lambda x, y: (x, y) == (0, 0)),
        arrow(544, 324, -45, 0.8), hand(518, 364), caption("…or diagonally…", 512, 504),
        board(738, 356, ["111", "245", "302"], 62, lambda x, y: y == -1),
        caption("…to line up three alike\\nin a row or a column.", 738, 504),
    )


def runs():
    def run(length, gem, y):
        points = text(f"{length * length * 110:,}", "kitNumber", 498, y, 90, 40, size=28, align="left")
        return board(438 - (length * 48 + 10) / 2, y, [gem * length], 48, lambda x, y: True) + points

    def link(step, gem, y):
        x = 640 + 22 * step
        return (board(x, y, [gem * 3], 40) + text(f"× {step + 1}", "kitNumber", x + 106, y, 70, 44, size=28 + 4 * step))

    rows = (290, 360, 430)
    return page(
        "Runs and chains",
        "A run vanishes and new gems fall in. Longer runs score more,\\n"
        "and so does every further run that the same move makes.",
        *(run(3 + step, gem, y) for step, (gem, y) in enumerate(zip("203", rows))),
        caption("A run of four or more\\nleaves a power-up.", 340, 504, 300),
        box(556, 385, 2, 270, fill="#f2c14e60", fillBottom="#f2c14e10"),
        *(link(step, gem, y) for step, (gem, y) in enumerate(zip("147", rows))),
        caption("The second run counts double,\\nthe third triple, and so on.", 706, 504, 280),
    )


def gauge():
    return page(
        "Fill the gauge",
        "Every point you score fills the gauge beside the board.\\n"
        "There is no clock and no move limit, so take your time.",
        board(276, 356, ["241", "000", "513"], 58, lambda x, y: y == 0), text("990", "kitNumber", 276, 334, 90, 44),
        caption("Score points…", 276, 516), arrow(418, 356),
        clip("boardGauge", 512, 446, scale=0.74), caption("…fill it to the top…", 512, 516), arrow(606, 356),
        image("shell/art/rays.png", 744, 350, width=210, height=210),
        *(clip("ratingStar", 744 + 62 * side, 344 + 20 * abs(side), frame=2, rotation=14 * side,
               scale=0.6 - abs(side) / 8)
          for side in (-1, 1, 0)),
        caption("…and the level is yours.", 744, 516),
    )


def power_ups():
    kinds = [
        ("powerUpRow", "Row", "Clears its\\nwhole row.", lambda x, y: y == 0),
        ("powerUpColumn", "Column", "Clears its\\nwhole column.", lambda x, y: x == 0),
        ("powerUpRing", "Ring", "Clears the eight\\ncells around it.", lambda x, y: max(abs(x), abs(y)) <= 1),
        ("powerUpCross", "Cross", "Clears both\\nits diagonals.", lambda x, y: abs(x) == abs(y)),
    ]

    def card(x, symbol, name, effect, area):
        return (board(x, 334, ["     "] * 5, 29, area) + clip(symbol, x, 334, scale=0.66)
                + text(name, "kitHeading", x, 440, 150, 34, size=23) + caption(effect, x, 488, 150))

    return page(
        "Power-ups",
        "Click a power-up to fire it. Each gem that it clears scores 350,\\n"
        "and any power-up in its way goes off as well.",
        *(card(257 + 170 * place, *kind) for place, kind in enumerate(kinds)))


def stars():
    def rule(y, words):
        return (well(652, y, 380, 72) + clip("ratingStar", 504, y, frame=2, scale=0.48)
                + text(words, "kitText", 690, y, 290, 60, align="left", valign="middle"))

    sparkles = (clip("glint", x, y, scale=scale)
                for x, y, scale in ((288, 334, 0.8), (332, 372, 0.6), (330, 330, 0.4), (292, 380, 0.35)))
    return page(
        "Hints and stars",
        "Wait ten seconds and a hint sparkles, but it costs you a star.\\n"
        "Replay a level at any time: your best result is kept.",
        board(308, 356, ["241", "035", "303"], 62), *sparkles,
        caption("The sparkling gem\\nhas a move.", 308, 504),
        rule(292, "One for completing the level."), rule(376, "One if no swap was undone."),
        rule(460, "One if no hint was shown."),
    )


def medals():
    shown = ((2, -262, 0.78), (13, -138, 0.86), (15, 0, 1.0), (14, 138, 0.86), (1, 262, 0.78))
    return page(
        "Medals",
        "Sixteen medals wait for you: for travelling far, for playing well\\n"
        "and for making the most of your power-ups.",
        well(512, 366, 672, 230),
        *(medal_picture(index, 512 + x, 252 + 110 * scale, scale=scale) for index, x, scale in shown),
        caption("Choose Medals in the main menu to see how each is earned.", 512, 510, 600, 30),
    )


scene(paged_screen("How to play", [swapping(), runs(), gauge(), power_ups(), stars(), medals()], name="helpScreen",
                   class_="HelpScreen", background="bg", holder="helpPage", arrows=("prevHelp", "nextHelp")))
