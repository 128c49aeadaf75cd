from kit import picture
from promotion.buttons import long_button

picture(210, 72, long_button("no", 210))
