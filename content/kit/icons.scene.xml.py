"""The symbol `icon`: 40 x 40 around its origin, with one labelled frame for each icon of the kit."""

from kit import ICONS, tag

frames = (tag("frame", tag("picture", src="kit/icons.png", crop=f"{40 * index} 0 40 40", width=40, height=40,
                           anchor="center"), label=name)
          for index, name in enumerate(ICONS))
print(tag("scene", tag("symbol", *frames, name="icon")))
