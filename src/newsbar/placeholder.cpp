// placeholder until the news bar lands
