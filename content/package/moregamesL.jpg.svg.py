from promotion.posters import more_games

more_games(1024, 600, backdrop_at=0, panel=(132, 62, 760, 466), studio_at=(336, 270), advert_at=(532, 182))
