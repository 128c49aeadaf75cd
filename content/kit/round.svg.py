from kit import WALNUT, controls

controls.round_button(WALNUT[0])
