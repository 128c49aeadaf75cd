"""The colours of a marsh at dusk. kit.scene.xml repeats those that live text needs."""

INK = "#1a0f1e"  # every outline
NIGHT = "#0b1626"
DEEP = "#12303f"
CREAM = "#fff6d8"
GLOW = "#ffe9a0"

GOLD_LIGHT = "#fff3b8"
GOLD = "#f2c14e"
GOLD_DARK = "#a8661a"

LEAF_LIGHT = "#a5e36b"
LEAF = "#3fa552"
LEAF_DARK = "#0f4a35"

PETAL_LIGHT = "#fff0f7"
PETAL = "#ff9ccb"
PETAL_DARK = "#c53c8b"
