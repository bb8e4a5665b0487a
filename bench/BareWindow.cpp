// The least a Qt Widgets program does to show what the reader's window shows at start: a
// window of the same size with the 34 entries in a list and the introduction in a plain
// text view, in the same fonts, with no skin. The reader's start-up and memory are
// measured against it.
//
//   bare-window          the introduction, taken from the window definition
//   bare-window FILE     the UTF-8 text of FILE instead

#include "TopicTable.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QXmlStreamReader>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// The text view's text in the window definition, read from the definition itself so that
// both programs always show the same words.
QString introduction()
{
    QFile definition(u":/definition/Unit1.ui"_s);
    if (!definition.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&definition);
    bool inMemo = false;
    bool inText = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"widget")
            inMemo = attributes.value("name"_L1) == u"Memo1";
        else if (inMemo && xml.name() == u"property")
            inText = attributes.value("name"_L1) == u"plainText";
        else if (inText && xml.name() == u"string")
            return xml.readElementText();
    }
    return {};
}

QString fileText(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QFont windowFont(int pixelSize)
{
    QFont font(u"微软雅黑"_s);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString text = argc > 1 ? fileText(argv[1]) : introduction();
    if (text.isEmpty()) {
        std::fprintf(stderr, "bare-window: no text to show\n");
        return 1;
    }

    // Where the Windows family is missing, the same font the reader falls back to.
    QFont::insertSubstitution(u"微软雅黑"_s, u"Noto Sans CJK SC"_s);

    QWidget window;
    window.setFixedSize(761, 598);
    window.setFont(windowFont(15));
    auto *layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *list = new QListWidget;
    list->setFixedWidth(193);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const QStringView entry : content::TopicEntries)
        list->addItem(entry.toString());
    layout->addWidget(list);

    auto *view = new QPlainTextEdit;
    view->setFont(windowFont(19));
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setPlainText(text);
    layout->addWidget(view);

    window.show();
    return QApplication::exec();
}
