"""Cuts a clockwise outline into convex pieces: fat triangles first, then merged while they can be."""

import math

MAX_CORNERS = 8


def _turn(a, b, c):
    """Positive where a, b, c run clockwise on the screen."""
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _runs(piece, length):
    """Every run of neighbouring corners."""
    return [tuple(piece[(i + k) % len(piece)] for k in range(length)) for i in range(len(piece))]


def _is_convex(piece):
    return all(_turn(*run) > 0 for run in _runs(piece, 3))


def _thickness(piece):
    return min(max(_turn(a, b, c) for c in piece) / math.dist(a, b) for a, b in _runs(piece, 2))


def _sharpest_angle(triangle):
    """As its sine, which grows with it."""
    return min(_turn(a, b, c) / math.dist(a, b) / math.dist(b, c) for a, b, c in _runs(triangle, 3))


def _is_ear(triangle, points):
    others = (point for point in points if point not in triangle)
    edges = _runs(triangle, 2)
    return _is_convex(triangle) and not any(all(_turn(*e, p) >= 0 for e in edges) for p in others)


def _triangles(points):
    points, triangles = list(points), []
    while len(points) > 2:
        triangles.append(next(run for run in _runs(points, 3) if _is_ear(run, points)))
        points.remove(triangles[-1][1])
    return triangles


def _neighbours(pieces):
    """Each two pieces that share an edge, longest first, and their joint outline from its end on."""
    owners = {edge: piece for piece in pieces for edge in _runs(piece, 2)}
    for a, b in sorted(owners, key=lambda edge: -math.dist(*edge)):
        if a < b and (b, a) in owners:
            one, other = owners[a, b], owners[b, a]
            yield one, other, _from(one, b)[:-1] + _from(other, a)[:-1]


def _from(piece, corner):
    start = piece.index(corner)
    return piece[start:] + piece[:start]


def _flipped(one, other, joint):
    a, b, c, d = joint
    flipped = [(b, c, d), (d, a, b)]
    fatter = min(map(_sharpest_angle, flipped)) > min(map(_sharpest_angle, (one, other))) + 1e-9
    return flipped if fatter and _is_convex(joint) else None


def _merged(_one, _other, joint):
    return [joint] if len(joint) <= MAX_CORNERS and _is_convex(joint) else None


def _improve(pieces, recut):
    """Recuts pairs of neighbours until no pair gains by it."""
    improved = True
    while improved:
        improved = False
        for one, other, joint in list(_neighbours(pieces)):
            if one in pieces and other in pieces and (better := recut(one, other, joint)):
                pieces = [piece for piece in pieces if piece not in (one, other)] + better
                improved = True
    return pieces


def convex_pieces(points):
    pieces = _improve(_improve(_triangles(points), _flipped), _merged)
    thinnest = min(pieces, key=_thickness)
    if _thickness(thinnest) < 1:
        raise ValueError(f"The piece {thinnest} is too thin to be a body. Move a corner near it.")
    return sorted(_from(piece, min(piece)) for piece in pieces)
