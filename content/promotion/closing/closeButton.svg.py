from kit import picture
from promotion.buttons import round_button

picture(48, 48, round_button("no", 38), centred=True)
