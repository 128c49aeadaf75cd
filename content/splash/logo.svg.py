from kit import group, picture
from kit.studio import logo

picture(390, 380, group(logo(), scale=1.5), centred=True)
