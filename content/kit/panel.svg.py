from kit import controls

controls.panel()
