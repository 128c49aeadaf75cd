from game.board.art import vial

vial.fill()
