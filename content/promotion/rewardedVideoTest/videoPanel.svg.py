from kit import picture
from kit.controls import framed_panel

picture(520, 300, framed_panel(520, 300))
