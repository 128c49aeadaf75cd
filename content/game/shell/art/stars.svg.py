"""The empty setting of a star, and the star."""

from kit import INK, gold_star, group, linear, path, shadowed, sheet, sparkle, star_outline

outline = star_outline(50, 26)
setting = (path(outline, INK, INK, 10) + path(outline, "none", linear("#9c7a45", "#4d3520"), 5.5)
           + path(star_outline(45, 23.4), linear("#0a1020", "#27385a")))
star = shadowed(gold_star(52), drop=2, soft=1.6) + sparkle(-15, -19, 12)
sheet(128, 128, (group(shape, at=(0, 2)) for shape in (setting, star)))
