"""Exports the pictures named on the command line, or all of them, into resources/."""

import io
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

from . import (
    boar,
    buttons,
    items,
    krumholt,
    panels,
    particles,
    pobbler,
    props,
    scenery,
    titles,
    umpire,
)

FAMILIES = (
    krumholt,
    pobbler,
    boar,
    umpire,
    items,
    props,
    buttons,
    panels,
    titles,
    scenery,
    particles,
)
RESOURCES = Path(__file__).resolve().parents[2] / "resources"

# Both files are averaged down from one larger rendering, which keeps clipped edges clean.
MASTER_SCALE = 4


def render(picture):
    width, height = (MASTER_SCALE * side for side in picture.pixels)
    command = ["rsvg-convert", f"--width={width}", f"--height={height}"]
    done = subprocess.run(
        command, input=picture.document().encode(), stdout=subprocess.PIPE, check=True
    )
    return Image.open(io.BytesIO(done.stdout)).convert("RGBA")


def export(picture):
    master = render(picture)
    folder = RESOURCES / picture.folder
    folder.mkdir(parents=True, exist_ok=True)
    for suffix, scale in (("", 1), ("@2x", 2)):
        file = folder / f"{picture.name}{suffix}.png"
        master.reduce(MASTER_SCALE // scale).save(file)
        # -nx keeps every file plain RGBA, whatever its colours.
        subprocess.run(["optipng", "-quiet", "-nx", "-o2", file], check=True)


def main(names):
    pictures = {picture.name: picture for family in FAMILIES for picture in family.pictures()}
    if unknown := [name for name in names if name not in pictures]:
        sys.exit(f"No such picture: {', '.join(unknown)}")
    chosen = [pictures[name] for name in names or pictures]
    with ThreadPoolExecutor(max_workers=8) as pool:
        list(pool.map(export, chosen))
    print(f"Exported {len(chosen)} pictures.")


if __name__ == "__main__":
    main(sys.argv[1:])
