"""Exports the desktop's icon of the game, the window's icon at the sizes of the hicolor theme."""

import subprocess
from pathlib import Path

from . import krumholt
from .files import MASTER_SCALE, render

DESKTOP = Path(__file__).resolve().parents[2] / "desktop" / "icons"
SOURCE = "Pitcher2"  # the window's icon too
SIZES = (16, 24, 32, 48, 64, 128, 256)


def main():
    picture = next(picture for picture in krumholt.pictures() if picture.name == SOURCE)
    for size in SIZES:
        file = DESKTOP / f"{size}x{size}" / "krumholt.png"
        file.parent.mkdir(parents=True, exist_ok=True)
        render(picture._replace(pixels=(size, size))).reduce(MASTER_SCALE).save(file)
        subprocess.run(["optipng", "-quiet", "-nx", "-o2", file], check=True)
    width, height = picture.canvas
    scalable = DESKTOP / "scalable" / "krumholt.svg"
    scalable.parent.mkdir(parents=True, exist_ok=True)
    scalable.write_text(picture.document().replace("<svg ", f'<svg width="{width}" height="{height}" ', 1) + "\n")
    print(f"Exported the icon at {len(SIZES)} sizes and as SVG.")


if __name__ == "__main__":
    main()
