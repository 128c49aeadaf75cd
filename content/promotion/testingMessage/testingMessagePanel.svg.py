from kit import picture
from kit.controls import framed_panel

picture(280, 296, framed_panel(280, 296))
