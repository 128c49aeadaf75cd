"""The opt-in for the notification channel that the variables `notifyChannel` and `channelName` name."""

from promotion.description import HEIGHT, WIDTH, button, opt_in

opt_in("{notifyChannel}", "{channelName}", button("close", "closeOverlay,notifyDynamic", "closeButton.png", 398, 4),
       width=WIDTH, height=HEIGHT, alignX="right", alignY="top")
