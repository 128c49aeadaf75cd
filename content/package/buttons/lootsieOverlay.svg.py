from menu_button import menu_button

menu_button("gift", "Rewards", counted=True)
