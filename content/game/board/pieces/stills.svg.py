"""Every piece at rest, so that an illustration decodes one picture instead of each piece's whole animation."""

from game.board.art.strip import CELL, PIECES, in_cell
from kit import sheet

sheet(CELL, CELL, (in_cell(piece, 0) for piece in PIECES.values()))
