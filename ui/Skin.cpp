#include "Skin.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QStyleFactory>
#include <QTextLayout>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

// The window's family is a Windows font. Where it is missing, text falls back to a
// Simplified Chinese font that Debian installs, and last to our marks font, which is
// the only one that draws the book's private-use marks.
void installFontFallbacks()
{
    const int marks = QFontDatabase::addApplicationFont(u":/fonts/QingYouMarks.ttf"_s);
    QStringList fallbacks { u"Microsoft YaHei"_s, u"Noto Sans CJK SC"_s, u"Noto Sans SC"_s,
        u"WenQuanYi Micro Hei"_s, u"Source Han Sans SC"_s };
    if (marks >= 0)
        fallbacks += QFontDatabase::applicationFontFamilies(marks);
    QFont::insertSubstitutions(u"微软雅黑"_s, fallbacks);
}

QString skinStyleSheet()
{
    QFile sheet(u":/skin/skin.qss"_s);
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(sheet.readAll());
}

} // namespace

void applySkin(QApplication &application)
{
    installFontFallbacks();
    if (QStyle *fusion = QStyleFactory::create(u"Fusion"_s))
        application.setStyle(fusion);
    application.setStyleSheet(skinStyleSheet());
}

bool canDraw(const QFont &font, QStringView text)
{
    // Line breaks are no glyphs of their own; they count as spaces here.
    QString characters = text.toString();
    characters.replace(u'\n', u' ');
    QTextLayout layout(characters, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        // A character no font can draw gets glyph 0, the box.
        if (run.glyphIndexes().contains(0))
            return false;
    }
    return true;
}

} // namespace shell
