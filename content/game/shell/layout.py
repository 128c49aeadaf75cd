"""Pieces of scene for the scripts that print the shell's repetitive scenes."""

from kit import tag


def scene(*symbols):
    print(tag("scene", *(f"\n{symbol}" for symbol in symbols)))


def clip(symbol, x=0, y=0, *children, **attributes):
    return tag("clip", *children, symbol=symbol, x=x, y=y, **attributes)


def text(words, style, x, y, width, height, **attributes):
    """A text whose box is centred on (x, y)."""
    return tag("text", text=words, style=style, x=x, y=y, width=width, height=height, anchor="center", **attributes)


def image(src, x=0, y=0, *children, **attributes):
    return tag("picture", *children, src=src, x=x, y=y, anchor="center", **attributes)


def cell(src, index, width, height, x=0, y=0, *children, **attributes):
    """One cell of a picture that is a row of cells."""
    return image(src, x, y, *children, crop=f"{index * width} 0 {width} {height}", width=width, height=height,
                 **attributes)


def box(x, y, width, height, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, anchor="center", **attributes)


def well(x, y, width, height):
    """A lighter area that sets something apart on a panel."""
    return box(x, y, width, height, radius=14, fill="#7fd8d01c", fillBottom="#7fd8d008", stroke="#f2c14e40",
               strokeWidth=1.5)


def heading(words, y):
    return clip("headingRibbon", 512, y, tag("set", name="words", text=words), pointer="false")


def page_dots(page, pages):
    """Shows on the page panel which page, counted from 0, is open."""
    def dot(index):
        size, top, bottom = (14, "#fff3b8", "#e39d2f") if index == page else (9, "#4d7480", "#35525f")
        return box(512 + (index - (pages - 1) / 2) * 24, 550, size, size, radius=size / 2, fill=top, fillBottom=bottom)

    return "".join(map(dot, range(pages)))


def paged_screen(title, pages, *, name, class_, background, holder, arrows):
    """A screen that shows one of several pages on the panel. The last three are its children's instance names."""
    frames = (tag("frame", page, page_dots(index, len(pages))) for index, page in enumerate(pages))
    book = tag("symbol", *frames, name=f"{holder}Clip")
    return book + tag(
        "symbol",
        clip("LOCATIONBACKGROUNDS", 0, 600, name=background, frame=15),
        clip("sceneBackClip", name="sceneBack", pointer="false"),
        clip("pagePanel"),
        heading(title, 84),
        clip(f"{holder}Clip", name=holder),
        clip("previousArrow", 72, 335, name=arrows[0], hand="true"),
        clip("nextArrow", 952, 335, name=arrows[1], hand="true"),
        name=name, class_=class_)


def medal_picture(index, x=0, y=0, **attributes):
    """The medal with this index, counted from 0. There is a picture for each page of four."""
    return cell(f"shell/art/medals-{index // 4 + 1}.png", index % 4, 156, 220, x, y, **attributes)
