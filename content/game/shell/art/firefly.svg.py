from kit import circle, halo, picture

picture(36, 36, halo(0, 0, 18, "#ffe066"), circle(0, 0, 3, "#fffde8"), centred=True)
