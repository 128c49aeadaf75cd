from kit import group, halo, picture
from kit.studio import logo

picture(480, 480, halo(0, -30, 210, "#3c5fa8", 0.55), group(logo(), scale=1.5), centred=True)
