"""Decorative circuit-board traces for the backgrounds."""


def bus(canvas, edge_x, y0, rise, ends, colour, inward=1, spacing=15):
    """Parallel traces running in from a picture edge, bending at 45 degrees, ending in vias.

    inward is +1 from the left edge, -1 from the right; one lane per entry of ends (the length
    of its last run). Lanes bend one after the other so the diagonal runs keep their spacing.
    """
    lanes = len(ends)
    for i, end in enumerate(ends):
        lane = i if rise < 0 else lanes - 1 - i
        y = y0 + i * spacing
        x1 = edge_x + inward * (70 + lane * spacing * 0.414)
        x2 = x1 + inward * abs(rise)
        x3 = x2 + inward * end
        canvas.line([(edge_x, y), (x1, y), (x2, y + rise), (x3, y + rise)], colour, width=2.2)
        canvas.ellipse((x3 - 5, y + rise - 5, x3 + 5, y + rise + 5), outline=colour, width=2.2)
