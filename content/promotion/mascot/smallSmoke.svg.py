"""The puff of marsh mist behind the frog."""

from kit import GLOW, blur, circle, group, halo, picture, polar, radial

tones = radial("#d9d0ff", "#7a6ce0", "#3c3f8f", centre=(0.4, 0.3), radius=0.75)
puffs = (circle(*polar(36, angle), 17 + angle % 3 * 2, tones) for angle in range(10, 370, 40))
fireflies = (halo(x, y, 7, GLOW) + circle(x, y, 1.2, "#ffffff") for x, y in ((-52, -6), (30, -50), (53, 14), (-24, -50)))
picture(128, 125, group(*puffs, circle(0, 0, 36, "#5a4ca4"), opacity=0.6, filter=blur(2.4)), *fireflies, centred=True)
