"""A shut chest that a video would open."""

from kit import JADE, halo, sparkle
from rewards.chest import clasp, emblem, shut_lid, trunk

emblem(halo(0, -10, 130, "#ffd76a", 0.9), trunk() + shut_lid() + clasp("play", JADE[0]),
       sparkle(-78, -66, 11) + sparkle(70, -82, 8) + sparkle(96, -56, 6) + sparkle(-40, -90, 5))
