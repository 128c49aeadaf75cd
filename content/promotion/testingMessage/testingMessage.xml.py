"""Tells a game's developer what a service would have done. The next game state follows at once, so only a tap hides it."""

from kit import GOLD
from promotion.description import MIST, bitmap, element, promotion, text, touch_area

WIDTH, HEIGHT = 330, 260

promotion(
    element("config", type="overlay", visibleOn="message", autoHide="false", width=WIDTH, height=HEIGHT,
            alignX="left", alignY="bottom"),
    element("menu", bitmap("testingMessagePanel.png", 0, 0), text("Testing message", 32, 30, 266, 28, 20, GOLD),
            text("{testingMessage}", 32, 60, 266, 148, 14), text("Tap to close", 32, 208, 266, 22, 14, MIST),
            touch_area("close", "close,testingMessage", WIDTH, HEIGHT), id="root"))
