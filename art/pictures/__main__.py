"""Exports the pictures named on the command line, or all of them, into resources/."""

import sys
from concurrent.futures import ThreadPoolExecutor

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
from .files import export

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
