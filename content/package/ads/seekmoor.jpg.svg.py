from kit import picture
from promotion.posters import seekmoor

picture(300, 250, seekmoor())
