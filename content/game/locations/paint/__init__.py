"""The brushes that the location backgrounds are painted with.

A picture calls `canvas.begin`, paints from the sky forwards, and calls `canvas.finish`, which prints the SVG.
Things that grow or stand are placed by their foot, and angles are degrees clockwise from the right.
"""
