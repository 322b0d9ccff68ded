#!/usr/bin/env python3
"""Writes the program's icon, icons/zackenstern.svg: the snowflake after three steps in cream on
a maroon tile. The PNG sizes are rendered from it with tools/make-icons.sh."""
import math
import pathlib

CREAM = "#fffbf0"
MAROON = "#800000"


def refine(points):
    """Raises an equilateral triangle outward on the middle third of every edge (clockwise
    outline on a y-down canvas, so outward is to the left of the direction of travel)."""
    result = []
    for i, (px, py) in enumerate(points):
        qx, qy = points[(i + 1) % len(points)]
        dx, dy = (qx - px) / 3, (qy - py) / 3
        ax, ay = px + dx, py + dy
        bx, by = px + 2 * dx, py + 2 * dy
        # rotate (dx, dy) by -60 degrees (outward for a clockwise outline, y down)
        cos, sin = 0.5, -math.sqrt(3) / 2
        cx, cy = ax + dx * cos - dy * sin, ay + dx * sin + dy * cos
        result += [(px, py), (ax, ay), (cx, cy), (bx, by)]
    return result


def main():
    size = 256
    centre = size / 2
    radius = 0.40 * size  # of the start triangle's corners
    triangle = [
        (centre + radius * math.cos(math.radians(a)), centre + 0.06 * size + radius * math.sin(math.radians(a)))
        for a in (-90, 30, 150)
    ]
    outline = triangle
    for _ in range(3):
        outline = refine(outline)
    path = " ".join(f"{x:.2f},{y:.2f}" for x, y in outline)
    svg = f"""<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">
  <rect width="{size}" height="{size}" rx="{size * 0.14:.0f}" fill="{MAROON}"/>
  <polygon points="{path}" fill="{CREAM}"/>
</svg>
"""
    target = pathlib.Path(__file__).resolve().parent.parent / "icons" / "zackenstern.svg"
    target.write_text(svg)


if __name__ == "__main__":
    main()
