// Placeholder until the first game source lands.
