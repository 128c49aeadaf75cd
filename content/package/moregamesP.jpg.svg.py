from promotion.posters import more_games

more_games(600, 1024, backdrop_at=40, panel=(24, 120, 552, 790), studio_at=(300, 320), advert_at=(150, 566))
