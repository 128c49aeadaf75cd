"""A hollow behind the player's name. The quill says that it can be written in."""

from kit import DEEP, NIGHT, group, icon, linear, path, picture, rect, rim, shadowed

picture(340, 64, shadowed(rect(6, 5, 328, 52, 22, linear(NIGHT, DEEP)), drop=2.5, soft=1.6),
        path("M64 46H312", stroke="#f2c14e", line=1.2, opacity=0.4, stroke_dasharray="1 5"),
        rim(6, 5, 328, 52, 22), group(icon("quill", 25), at=(38, 31)))
