from kit import picture
from kit.studio import logo

picture(260, 250, logo(), centred=True)
