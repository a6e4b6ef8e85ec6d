# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The pictures built into pasmik_app: the about window's GIFs and the application icon at
# every size, under ":/pictures/..." and ":/icons/...".
qt_add_resources(pasmik_app "pasmik_resources"
    PREFIX "/"
    BASE ${PROJECT_SOURCE_DIR}/resources
    FILES
        ${PROJECT_SOURCE_DIR}/resources/pictures/emblem.gif
        ${PROJECT_SOURCE_DIR}/resources/pictures/envelope.gif
        ${PROJECT_SOURCE_DIR}/resources/pictures/globe.gif
        ${PROJECT_SOURCE_DIR}/resources/pictures/word_mark.gif
        ${PROJECT_SOURCE_DIR}/resources/icons/pasmik-16.png
        ${PROJECT_SOURCE_DIR}/resources/icons/pasmik-32.png
        ${PROJECT_SOURCE_DIR}/resources/icons/pasmik-48.png
        ${PROJECT_SOURCE_DIR}/resources/icons/pasmik-64.png
        ${PROJECT_SOURCE_DIR}/resources/icons/pasmik-128.png
        ${PROJECT_SOURCE_DIR}/resources/icons/pasmik-256.png
)
