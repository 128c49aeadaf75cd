from kit import picture
from promotion.buttons import round_button

picture(68, 68, round_button("lock", 56), centred=True)
