from kit import picture
from kit.controls import framed_panel

picture(330, 260, framed_panel(330, 260))
