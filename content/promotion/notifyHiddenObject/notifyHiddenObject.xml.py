"""The opt-in for news of hidden object games. It leaves its place on the screen to setting `ovr`."""

from promotion.description import opt_in

opt_in("notifyHiddenObject", "hidden object")
