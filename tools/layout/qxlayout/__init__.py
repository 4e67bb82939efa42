"""Building blocks for the game's scenes and templates. Layout scripts in
screens/ compose them; build.py writes their JSON into assets/."""
