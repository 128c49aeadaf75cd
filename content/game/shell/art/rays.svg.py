"""A burst of light. It is soft all over, so scenes may draw it at any size."""

from kit import blur, define, group, halo, path, picture, polar, polygon, tag

fade = define("radialGradient", tag("stop", offset=0.1, stop_color="#fff3b8", stop_opacity=0.95),
              tag("stop", offset=1, stop_color="#ffc94a", stop_opacity=0),
              gradientUnits="userSpaceOnUse", cx=0, cy=0, r=98)
beams = (path(polygon([(0, 0), polar(100, angle - spread), polar(100, angle + spread)]), fade)
         for angle, spread in zip(range(0, 360, 20), [5, 2.5] * 9))
picture(200, 200, halo(0, 0, 100, "#ffd76a", 0.9), group(*beams, filter=blur(0.8), opacity=0.7), centred=True)
