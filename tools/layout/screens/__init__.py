"""One module per scene or popup set; each gives `layouts()`: a dict from a
path under assets/ to its JSON document."""
