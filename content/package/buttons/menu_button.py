"""The buttons that the host's services lay over a game's main menu."""

from kit import INK, PETAL_DARK, circle, group, icon, lettering, linear, picture, plaque, rim, shadowed


def _badge():
    """What the host writes its count on. The host fixes the place."""
    return shadowed(circle(85, 18, 15, linear(PETAL_DARK, "#6d1650"), INK, 1), rim(68, 1, 34, 34, 17, 2.4), drop=1.5, soft=1)


def menu_button(icon_name, word, counted=False):
    picture(108, 100, plaque(22, 10, 64, 64, 32), group(icon(icon_name, 34), at=(54, 42)),
            group(lettering(word, 19, edge=INK), at=(54, 90)), _badge() if counted else "")
