"""The chest locked, in cold light."""

from kit import halo
from rewards.chest import clasp, emblem, shut_lid, trunk

emblem(halo(0, -10, 130, "#7fb4d8", 0.6), trunk() + shut_lid() + clasp("lock", ("#5d7488", "#27394d")))
