from kit import WALNUT, controls

controls.button(WALNUT[1])
