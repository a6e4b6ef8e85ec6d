# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where Pasmik's windows show what the end-to-end runs click and read, from the windows'
geometry tables: client coordinates of the controls (centres), the resistor menu's items, the
window sizes, the colours the bands and windows show and the window-manager hints asked for.
The X11, Wayland and random-input runs all read it here."""

# The main window; where its outer frame first stands, on a platform that places windows.
MAIN_SIZE = (548, 320)
MAIN_FRAME_AT = (279, 190)
BAND_CENTRE = {1: (184, 87), 2: (232, 87), 3: (280, 87), 4: (420, 88)}
MENU_ANCHOR = {1: (180, 80), 2: (230, 80), 3: (280, 80), 4: (420, 80)}
# With six bands, by place from the left: the panels' centres and the menus' anchors.
SIX_CENTRE = {1: (184, 87), 2: (232, 87), 3: (280, 87), 4: (328, 87), 5: (420, 88),
              6: (453, 88)}
SIX_ANCHOR = {4: (328, 80), 5: (420, 80), 6: (453, 80)}
BAND4_INSIDE = (409, 22)  # band 4's first pixel inside its one-pixel edge
OPOR = (214, 220)
TOL = (200, 252)
TWR = (330, 252)
# The two fields' boxes, where the text cursor blinks: left, top, right, bottom.
FIELD_BOXES = [(172, 208, 256, 232), (172, 240, 256, 264)]
KOLOR_TO_OPOR = (87, 295)   # "Kolor -> Oporność"
OPOR_TO_KOLOR = (212, 295)  # "Oporność -> Kolor"
ABOUT = (336, 295)          # "O programie..."
CLOSE = (460, 295)          # "Zamknij"
CLOSE_BOX = (395, 275, 525, 315)  # around it: left, top, right, bottom
READ_OUT = (500, 240)       # the k read-out: a click there does nothing
# The four buttons by caption, their centres; each is 121 x 30.
BUTTONS = {"Kolor -> Oporność": KOLOR_TO_OPOR, "Oporność -> Kolor": OPOR_TO_KOLOR,
           "O programie...": ABOUT, "Zamknij": CLOSE}
# A button drawn pressed: the shadow grey just inside its top-left corner, the face grey just
# inside its bottom-right one (drawn up, they are white and the shadow grey).
PRESSED_TOP_LEFT, PRESSED_BOTTOM_RIGHT = (0x91, 0x91, 0x91), (0x9D, 0x9D, 0x9D)
RESISTOR = (356, 80)        # on the body, clear of the bands in every count

# The resistor menu: items 20 high inside a one-pixel frame and a one-pixel margin; the counts
# from FIRST_COUNT up, then a separator, "Oznaczenia SMD i RKM..." and "Dobór rezystorów..."
# last. The two below the separator are measured from the menu's bottom (negative: above it),
# which does not depend on the separator's height.
MENU_EDGE, MENU_ITEM, FIRST_COUNT, LAST_COUNT = 2, 20, 3, 6
FINDER_ITEM = -(MENU_EDGE + MENU_ITEM // 2)
MARKINGS_ITEM = FINDER_ITEM - MENU_ITEM


def count_item(count):
    """The centre of the resistor menu's item for `count` bands, below the menu's top."""
    return MENU_EDGE + (count - FIRST_COUNT) * MENU_ITEM + MENU_ITEM // 2


# The about window.
ABOUT_SIZE = (246, 242)
ABOUT_FRAME_AT = (200, 108)
ABOUT_CLOSE = (118, 221)                         # its "Zamknij"
ABOUT_LINKS = [(60, 134), (60, 150), (60, 184)]  # Label3, Label4, Label5

# The markings window.
MARKINGS_TITLE = "Oznaczenia SMD i RKM"
MARKINGS_SIZE = (380, 326)
KOD = (118, 26)
USE = {1: (330, 74), 2: (330, 104)}
MARKING_RKM = (177, 178)
MARKINGS_CLOSE = (190, 303)  # its "Zamknij"

# The finder window ("Dobór rezystorów"), from the geometry table of
# app/finder/finder_window.cpp and FinderList::kColumnWidths and kRowHeight: a panel with
# Wartość and Szereg, the list's panel below it holding nine rows, the legend and "Zamknij".
# Each panel's children stand inside its one-pixel border.
FINDER_TITLE = "Dobór rezystorów"
FINDER_COLUMNS = (58, 140, 150, 92, 52, 52, 52)  # count, formula, value, deviation, 3 parts
FINDER_FIRST_PART = 4                             # the column of a row's first part
FINDER_ROW = 26
FINDER_ROWS = 9
_PANEL_BORDER = 1
_LIST_WIDTH = sum(FINDER_COLUMNS)
_LIST_PANEL_TOP = 53
_LIST_AT = (8 + _PANEL_BORDER + 5, _LIST_PANEL_TOP + _PANEL_BORDER + 5)
_BELOW_LIST = _LIST_PANEL_TOP + FINDER_ROWS * FINDER_ROW + 12
_FINDER_CLOSE_AT = ((_LIST_WIDTH + 30 - 121) // 2, _BELOW_LIST + 32)  # 121 x 30
FINDER_SIZE = (_LIST_WIDTH + 30, _FINDER_CLOSE_AT[1] + 30 + 8)
WARTOSC = (8 + _PANEL_BORDER + 76 + 150 // 2, 8 + _PANEL_BORDER + 6 + 21 // 2)
SZEREG = (8 + _PANEL_BORDER + 306 + 76 // 2, 8 + _PANEL_BORDER + 6 + 21 // 2)
FINDER_CLOSE = (_FINDER_CLOSE_AT[0] + 121 // 2, _FINDER_CLOSE_AT[1] + 30 // 2)  # "Zamknij"
FINDER_HINTS = [0x3, 0x4 | 0x20, 0x2 | 0x8]  # as the markings window's: move, close

# A part drawn in its cell (app/finder/finder_list.cpp): a body 40 x 14 centred in the cell,
# and on it, from the body's left, the bands' left edges and width for three, four and five
# bands.
_BODY = (40, 14)
_BANDS = {3: (4, (8, 16, 24)), 4: (4, (5, 11, 17, 31)), 5: (3, (4, 9, 14, 19, 32))}


def _finder_cell(row, part):
    """The left, top and width of the cell of `part` (0 to 2) of list row `row` (0 up)."""
    column = FINDER_FIRST_PART + part
    return (_LIST_AT[0] + sum(FINDER_COLUMNS[:column]), _LIST_AT[1] + row * FINDER_ROW,
            FINDER_COLUMNS[column])


def finder_part(row, part):
    """The centre of that cell in the finder's client area: on the part's body."""
    left, top, width = _finder_cell(row, part)
    return left + width // 2, top + FINDER_ROW // 2


def finder_band(row, part, band, count):
    """The centre of band `band` (1 up, from the left) of a part drawn with `count` bands."""
    left, top, width = _finder_cell(row, part)
    band_width, lefts = _BANDS[count]
    return (left + (width - _BODY[0]) // 2 + lefts[band - 1] + band_width // 2,
            top + FINDER_ROW // 2)


def finder_bands(shot, row, part, count, origin=(0, 0)):
    """The colours of a drawn part's bands in `shot` (anything with pixel(x, y)), the
    finder's client area at `origin` in it."""
    return [shot.pixel(origin[0] + x, origin[1] + y)
            for x, y in (finder_band(row, part, band, count) for band in range(1, count + 1))]


# Colours, as the screen shows them.
BLACK, RED, ORANGE = (0, 0, 0), (255, 0, 0), (255, 128, 0)
YELLOW, VIOLET, GOLD = (255, 255, 0), (128, 0, 128), (239, 186, 3)
BROWN, GREEN, BLUE = (128, 0, 0), (0, 128, 0), (0, 0, 255)
WINDOW_GREY = (0xDF, 0xDF, 0xDF)  # the face of the about and markings windows

# Motif hints: flags (functions, decorations), functions, decorations.
MAIN_HINTS = [0x3, 0x4 | 0x8 | 0x20, 0x2 | 0x8 | 0x10 | 0x20]  # move, minimise, close
ABOUT_HINTS = [0x3, 0x4, 0x2 | 0x8]                            # move; border and title
MARKINGS_HINTS = [0x3, 0x4 | 0x20, 0x2 | 0x8]                  # move, close; border, title
