// Build step: writes the GB18030 tables of Gb18030Table.h as C++ source, read off the
// build machine's own ICU codec through Qt.
//   make-gb18030-table <output file>

#include "Gb18030Table.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextStream>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace content::gb18030;

namespace {

// One code read alone, as ICU reads it.
QString decodedByIcu(QByteArrayView bytes)
{
    // Stateless, so nothing carries over between calls: each code is read on its own, with no
    // state left by the code before it.
    QStringDecoder icu("GB18030", QStringConverter::Flag::Stateless);
    return icu.decode(bytes);
}

// Gives the one code point the text holds, or U+FFFD when ICU gave none or several, so each table
// slot holds exactly one character.
char32_t single(const QString &text)
{
    const QList<uint> points = text.toUcs4();
    return points.size() == 1 ? points.first() : 0xFFFD;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fputs("usage: make-gb18030-table <output file>\n", stderr);
        return 2;
    }
    if (!QStringDecoder("GB18030").isValid()) {
        std::fputs("make-gb18030-table: this Qt has no GB18030 codec (it needs ICU)\n", stderr);
        return 1;
    }

    QString source;
    QTextStream out(&source);
    out << "// Made at build time by make-gb18030-table from ICU's GB18030 codec; not edited by hand.\n"
           "#include \"Gb18030Table.h\"\n\nnamespace content::gb18030 {\n\n"
           "const char16_t TwoByte[LeadCount * TrailCount] = {";
    int count = 0;
    // Leads 0x81 to 0xFE (126) times trails 0x40 to 0xFE without 0x7F (190) are written in
    // lead-major order, twelve to a line.
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F)
                continue;
            const char code[] = { char(lead), char(trail) };
            out << (count++ % 12 == 0 ? "\n    " : " ") << "0x" << Qt::hex
                << uint(single(decodedByIcu(QByteArrayView(code, 2)))) << Qt::dec << ',';
        }
    }
    out << "\n};\n\nconst FourByteRun FourByteRuns[] = {";

    int runs = 0;
    char32_t next = 0;
    // A run starts at index 0 and wherever the character is not the one after the last. If indices
    // 5, 6 and 7 decode to U+0100, U+0101 and U+0102, the single entry { 5, 0x100 } covers all
    // three.
    for (std::uint32_t index = 0; index < FourByteEnd; ++index) {
        const char32_t c = single(decodedByIcu(fourByteCode(index)));
        if (index == 0 || c != next)
            out << (runs++ % 4 == 0 ? "\n    " : " ") << "{ " << index << ", 0x" << Qt::hex << uint(c)
                << Qt::dec << " },";
        // After U+FFFD the next index is expected to be U+FFFD again, so an unmapped stretch stays
        // one run.
        next = c == 0xFFFD ? c : c + 1;
    }
    out << "\n};\n\nconst int FourByteRunCount = " << runs << ";\n\n} // namespace content::gb18030\n";
    out.flush();

    // QSaveFile replaces the output only on commit, so a failed write leaves an earlier table in
    // place.
    QSaveFile file(args[1]);
    if (!file.open(QIODevice::WriteOnly) || file.write(source.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "make-gb18030-table: %s\n", qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
