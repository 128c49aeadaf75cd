"""Small marks: an arrow to the right, a pointing hand and a glint."""

from kit import INK, gilded, group, linear, path, shadowed, sheet, sparkle

arrow = gilded("M-22-6H3V-17L25 0L3 17V6H-22Z", outline=5)
hand = group(
    path("M-13 6V-22C-13-29-4-29-4-22V-8C-3-12 4-12 4-6C6-10 12-9 12-3C14-6 20-5 20 1V10C20 18 16 20 15 26H-7"
         "C-10 20-18 14-22 6C-24 0-17-2-13 6Z", linear("#ffffff", "#f1dcc0"), INK, 2.4),
    path("M-4-8V1M4-6V2M12-3V4", stroke=INK, line=1.6), rotate=-10)
sheet(64, 64, (shadowed(arrow, soft=1.4), shadowed(hand, soft=1.4), sparkle(0, 0, 26, "#fffbe0")))
