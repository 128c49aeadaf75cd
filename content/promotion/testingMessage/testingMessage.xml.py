"""Tells a game's developer what a service would have done.

The next game state follows at once, so only its button hides it. The whole panel cannot be that button: the game's own
buttons act on the press, and the release would close a message that had just appeared under the pointer.
"""

from kit import GOLD
from promotion.description import bitmap, button, element, promotion, text

promotion(
    element("config", type="overlay", visibleOn="message", autoHide="false", width=280, height=296, alignX="left",
            alignY="bottom"),
    element("menu", bitmap("testingMessagePanel.png", 0, 0), text("Testing message", 28, 36, 224, 28, 20, GOLD),
            text("{testingMessage}", 28, 66, 224, 200, 13),
            button("close", "close,testingMessage", "closeButton.png", 236, -4), id="root"))
