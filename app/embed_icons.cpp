// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// pasmik-embed-icons: a build tool that writes the application icon's pictures as C++ arrays
// of the pixels Qt decodes from them, so the program sets its icon without reading a PNG.
// Usage: pasmik-embed-icons OUTPUT.cpp SIZE=FILE.png...
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: pasmik-embed-icons OUTPUT.cpp SIZE=FILE.png...\n");
        return 2;
    }
    QByteArray arrays;
    QByteArray table;
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const qsizetype equals = argument.indexOf(u'=');
        const int size = argument.left(equals).toInt();
        const QString path = argument.mid(equals + 1);
        const QImage image(path, "PNG");
        if (image.isNull() || image.size() != QSize(size, size) || image.colorCount() != 0) {
            std::fprintf(stderr, "pasmik-embed-icons: %s is not a %dx%d true-colour PNG\n",
                qPrintable(path), size, size);
            return 1;
        }
        arrays += "alignas(16) const unsigned char kPixels" + QByteArray::number(size) + "[] = {";
        const auto *bits = image.constBits();
        for (qsizetype b = 0; b < image.sizeInBytes(); ++b)
            arrays += (b % 24 == 0 ? "\n    " : " ") + QByteArray::number(bits[b]) + ',';
        arrays += "\n};\n";
        table += "    {" + QByteArray::number(size) + ", "
            + QByteArray::number(image.bytesPerLine()) + ", "
            + QByteArray::number(int(image.format())) + ", kPixels" + QByteArray::number(size)
            + "},\n";
    }
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    out.write("// Written by pasmik-embed-icons from resources/icons: do not edit.\n"
              "#include \"app/icon_pixels.h\"\n\nnamespace {\n\n");
    out.write(arrays);
    out.write("\n} // namespace\n\nconst std::array<IconPixels, " + QByteArray::number(argc - 2)
        + "> kIconPixels = {{\n" + table + "}};\n");
    return out.commit() ? 0 : 1;
}
