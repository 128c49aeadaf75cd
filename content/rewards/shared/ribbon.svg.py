from game.shell.art.ribbon import ribbon

ribbon(520)
