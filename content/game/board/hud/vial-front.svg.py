from game.board.art import vial

vial.front()
