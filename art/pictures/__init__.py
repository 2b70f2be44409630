"""The game's pictures, written as SVG: one module for each family."""
