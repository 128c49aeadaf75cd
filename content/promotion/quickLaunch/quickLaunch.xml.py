"""Points to the lock-screen settings. The host's own button lies over its top right corner."""

from promotion.description import HEIGHT, WIDTH, corner_panel, element, promotion, text, touch_area

promotion(
    element("config", element("background", type="none"), type="overlay", visibleOn="showQuickLaunchSettingsOverlay",
            width=WIDTH, height=HEIGHT, alignX="right", alignY="top"),
    element("menu", corner_panel("smallHappy.png"),
            text("Tap here to adjust how Seekmoor will appear on your lock screen.", 132, 10, 250, 116, 19),
            touch_area("settings", "showQuickLaunchSettings"), id="root"))
