"""Renders a picture into its two files in resources/."""

import io
import subprocess
from pathlib import Path

from PIL import Image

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
