from kit import JADE, controls

controls.button(JADE[0], grain=0.35)
