"""Asks for the player's consent: an invitation, the offer, and a last question for one who says no."""

from kit import tag
from rewards.dialog import LEFT, RIGHT, dialog_scene


def children(dialog):
    return (
        dialog.body(name="brandLogo"),
        dialog.well(79, 84),
        tag("frame",
            dialog.heading("A gift for you"),
            dialog.words("Would you watch a short video\\nin return for a reward?", 79, 80, size=24),
            dialog.button("noThanksButton", "button", "no", "No thanks", LEFT, goto="leave"),
            dialog.button("sureButton", "jade", "yes", "Sure!", RIGHT, goto="offer"),
            label="invite"),
        tag("frame",
            dialog.heading("Your reward"),
            dialog.button("noThanksButton2", "button", "no", "No thanks", LEFT, goto="leave"),
            label="offer"),
        tag("frame",
            dialog.heading("Are you sure?"),
            dialog.words("Without the video\\nthere is no reward this time.", 79, 80, size=24),
            dialog.button("waitButton", "jade", "heart", "Wait!", RIGHT, goto="offer"),
            label="leave"),
        dialog.words("", -4, 80, "kitNumber", name="achievementText", size=28, outlineWidth=2, colorBottom="#f5b942"),
        dialog.words("", 79, 80, "kitNumber", name="rewardText", size=28, outlineWidth=2, shownOn="offer"),
        dialog.button("btn_claimReward", "jade", "play", "Watch now", RIGHT, shownOn="offer"),
        dialog.button("btn_cancel", "button", "no", "Skip it", LEFT, shownOn="leave"),
    )


dialog_scene(children)
