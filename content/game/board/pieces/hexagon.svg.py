from game.board.art.strip import strip

strip("hexagon")
