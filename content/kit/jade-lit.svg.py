from kit import JADE, controls

controls.button(JADE[1], grain=0.35)
