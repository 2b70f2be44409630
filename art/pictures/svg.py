"""The drawing kit. Outlines are SVG path data; everything else returns SVG markup."""

import itertools
import math

from .palette import INK, RIM

_serial = itertools.count()
_EVERYWHERE = 'x="-2000" y="-2000" width="4000" height="4000"'


def _new_id():
    return f"n{next(_serial)}"


def polar(x, y, radius, degrees):
    """The point at a distance from (x, y); angles run clockwise from the right."""
    turn = math.radians(degrees)
    return x + radius * math.cos(turn), y + radius * math.sin(turn)


def heading(start, end):
    """The angle, in degrees, of the line from one point to another."""
    return math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))


# Outlines. These all run clockwise, so that adding two of them gives their union.


def oval(x, y, rx, ry=None):
    arc = f"A{rx},{ry or rx} 0 0 1"
    return f"M{x - rx},{y}{arc} {x + rx},{y}{arc} {x - rx},{y}Z"


def box(x, y, width, height, radius=0):
    arc, right, bottom = f"A{radius},{radius} 0 0 1", x + width, y + height
    return (
        f"M{x + radius},{y}H{right - radius}{arc} {right},{y + radius}"
        f"V{bottom - radius}{arc} {right - radius},{bottom}"
        f"H{x + radius}{arc} {x},{bottom - radius}V{y + radius}{arc} {x + radius},{y}Z"
    )


def polyline(points):
    return "M" + "L".join(f"{x:.2f},{y:.2f}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def star(x, y, outer, inner, tips):
    radii = [outer, inner] * tips
    return polygon(polar(x, y, r, 180 * i / tips - 90) for i, r in enumerate(radii))


def limb(*joints):
    """A tapering sausage through joints given as (x, y, radius)."""
    outline = "".join(oval(*joint) for joint in joints)
    for (ax, ay, ar), (bx, by, br) in itertools.pairwise(joints):
        side = heading((ax, ay), (bx, by)) - 90
        corners = [(ax, ay, ar), (bx, by, br), (bx, by, -br), (ax, ay, -ar)]
        outline += polygon(polar(*corner, side) for corner in corners)
    return outline


# Paint.


def fill(outline, paint, opacity=1):
    return f'<path d="{outline}" fill="{paint}" opacity="{opacity}"/>'


def stroke(outline, paint=INK, width=2.5, opacity=1, dash="none"):
    return (
        f'<path d="{outline}" fill="none" stroke="{paint}" stroke-width="{width}" '
        f'opacity="{opacity}" stroke-dasharray="{dash}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def inked(outline, paint, line=2.5):
    """A flat colour with a dark line just outside it."""
    return stroke(outline, INK, 2 * line) + fill(outline, paint)


def cel(outline, tone, *markings, depth=5, line=2.5):
    """A solid lit from the upper left: highlight, base and shade, with markings kept inside."""
    lit = place(fill(outline, tone.base), x=0.4 * depth, y=0.5 * depth)
    shade = without(
        place(fill(outline, "#000"), x=-0.8 * depth, y=-depth), fill(outline, tone.shade)
    )
    return inked(outline, tone.light, line) + within(outline, lit, shade, *markings)


def gradient(outline, stops, towards=(0, 1)):
    """Fills an outline with a linear run of (offset, colour, opacity) stops."""
    name, (x, y) = _new_id(), towards
    definition = f'<linearGradient id="{name}" x2="{x}" y2="{y}">{_stops(stops)}</linearGradient>'
    return definition + fill(outline, f"url(#{name})")


def glow(outline, stops):
    """Fills an outline from its centre outwards with (offset, colour, opacity) stops."""
    name = _new_id()
    definition = f'<radialGradient id="{name}">{_stops(stops)}</radialGradient>'
    return definition + fill(outline, f"url(#{name})")


def _stops(stops):
    return "".join(
        f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>'
        for offset, colour, opacity in stops
    )


# Grouping.


def group(*parts, opacity=1):
    return f'<g opacity="{opacity}">{"".join(parts)}</g>'


def place(*parts, x=0, y=0, turn=0, scale=1, mirror=False):
    across = -scale if mirror else scale
    transform = f"translate({x} {y}) rotate({turn}) scale({across} {scale})"
    return f'<g transform="{transform}">{"".join(parts)}</g>'


def within(outline, *parts):
    name = _new_id()
    clip = f'<clipPath id="{name}"><path d="{outline}"/></clipPath>'
    return f'{clip}<g clip-path="url(#{name})">{"".join(parts)}</g>'


def without(black, *parts):
    """Erases the parts wherever `black` is painted, as far as it is opaque."""
    name = _new_id()
    mask = f'<rect {_EVERYWHERE} fill="#fff"/>{black}'
    return (
        f'<mask id="{name}" maskUnits="userSpaceOnUse" {_EVERYWHERE}>{mask}</mask>'
        f'<g mask="url(#{name})">{"".join(parts)}</g>'
    )


def _filtered(steps, parts):
    name = _new_id()
    return (
        f'<filter id="{name}" filterUnits="userSpaceOnUse" {_EVERYWHERE} '
        f'color-interpolation-filters="sRGB">{steps}</filter>'
        f'<g filter="url(#{name})">{"".join(parts)}</g>'
    )


def blurred(radius, *parts):
    return _filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', parts)


def bordered(colour, width, *parts):
    """Runs a border round the parts' joint silhouette.

    The silhouette is stamped in a ring, because SVG's own dilation has square corners.
    """
    ring = [polar(0, 0, width, degrees) for degrees in range(0, 360, 18)]
    stamps = "".join(
        f'<feOffset in="SourceAlpha" dx="{x:.3f}" dy="{y:.3f}" result="s{i}"/>'
        for i, (x, y) in enumerate(ring)
    )
    merged = "".join(f'<feMergeNode in="s{i}"/>' for i in range(len(ring)))
    steps = (
        f'{stamps}<feMerge result="wide">{merged}</feMerge>'
        f'<feFlood flood-color="{colour}"/><feComposite in2="wide" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'
    )
    return _filtered(steps, parts)


def figure(*parts, weight=1.5, rim=2.5):
    """Thickens the outer line and adds the light rim that lifts a figure off the black world."""
    return bordered(RIM, rim, bordered(INK, weight, *parts))
