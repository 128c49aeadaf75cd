from kit import JADE, picture
from promotion.buttons import long_button

picture(210, 72, long_button("yes", 210, JADE[0]))
