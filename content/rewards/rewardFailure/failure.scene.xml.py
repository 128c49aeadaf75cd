from rewards.dialog import dialog_scene

dialog_scene(lambda dialog: (
    dialog.body(),
    dialog.heading("Not this time"),
    dialog.well(43, 140),
    dialog.words("The video was not played to its end,\\nso the chest stays shut.\\nYou can try again later.",
                 43, 132, size=24),
    dialog.button("btn_closeFailure", "button", "yes", "Continue"),
))
