from menu_button import menu_button

menu_button("star", "Rewards", counted=True)
