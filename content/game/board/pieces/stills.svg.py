"""Every piece at rest, so that an illustration decodes one picture instead of each piece's whole animation."""

from game.board.art.strip import PIECES, side_by_side

side_by_side(piece.draw(0) for piece in PIECES.values())
