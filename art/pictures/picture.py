"""What a family of pictures hands to the exporter."""

from typing import NamedTuple


class Picture(NamedTuple):
    name: str
    canvas: tuple[float, float]  # the units it is drawn in
    pixels: tuple[int, int]  # the size of the plain file; the "@2x" file is twice that
    markup: str
    folder: str = "assets/images"

    def document(self):
        width, height = self.canvas
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" '
            f'preserveAspectRatio="none">{self.markup}</svg>'
        )
