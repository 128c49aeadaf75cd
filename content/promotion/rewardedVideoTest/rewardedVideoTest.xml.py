"""Stands in for a rewarded video. It covers the game until one of its buttons says how the video has ended."""

from kit import GOLD
from promotion.description import bitmap, button, element, promotion, text


def ending(name, action, source, word, x):
    return button(name, f"close,rewardedVideoTest;{action}", source, x, 186) + text(word, x + 58, 186, 130, 70, 21)


promotion(
    element("config", element("background", type="black", alpha=0.8), type="overlay", visibleOn="rewardedVideoTesting",
            autoHide="false", layerPosition=1000, width=520, height=300, alignX="center", alignY="center"),
    element("menu", bitmap("videoPanel.png", 0, 0), text("Test video", 40, 42, 440, 50, 34, GOLD),
            text("A rewarded video would play here.\nHow should it end?", 40, 98, 440, 72, 19),
            ending("videoSuccess", "rewardedVideoSuccess", "videoSuccess.png", "Watched", 44),
            ending("videoFail", "rewardedVideoFail", "videoFail.png", "Failed", 266), id="root"))
