from rewards.dialog import dialog_scene

dialog_scene(lambda dialog: (
    dialog.body(),
    dialog.heading("Thank you!"),
    dialog.well(43, 140),
    dialog.words("", 43, 132, "kitNumber", name="finalRewardText", size=36),
    dialog.button("btn_closeConfirmation", "jade", "yes", "Continue"),
))
