// placeholder until the desktop services land
