#include "Localisation.h"

#include <QCoreApplication>
#include <QHash>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

struct EditionLanguage
{
    // Translation files in the executable's resources: Qt's, and ours (none for the
    // edition our texts are written in). Qt has one Traditional Chinese, Taiwan's.
    QStringView qt;
    QStringView ours;
    // The face on Linux, where Debian's Noto fonts carry each region's glyph forms, and on
    // Windows, which has one Traditional Chinese face.
    QStringView linuxFace;
    QStringView windowsFace;
    QStringView windowsFaceInEnglish;
};

// In the order of the enumeration.
constexpr EditionLanguage Languages[] {
    { u"qtbase_zh_CN", u"", u"", u"", u"" },
    { u"qtbase_zh_TW", u"qingyou_zh_TW", u"Noto Sans CJK TC", u"微軟正黑體",
        u"Microsoft JhengHei" },
    { u"qtbase_zh_TW", u"qingyou_zh_HK", u"Noto Sans CJK HK", u"微軟正黑體",
        u"Microsoft JhengHei" },
};

const EditionLanguage &languageOf(content::Edition edition)
{
    return Languages[static_cast<std::size_t>(edition)];
}

// The window definition's family. Its fallbacks (Skin.cpp) stand behind every face: a
// system's own Chinese font where the face is missing, and the font of the book's marks.
constexpr QStringView DefinitionFace = u"微软雅黑";

// The application's translators, each loaded from the resources when first needed, and
// the two installed.
class Translators : public QObject
{
public:
    using QObject::QObject;

    void use(const EditionLanguage &language)
    {
        replace(m_qt, language.qt);
        replace(m_ours, language.ours);
    }

private:
    // Every installation or removal re-sets the texts of every widget, so a translator
    // the next edition shares stays installed.
    void replace(QTranslator *&installed, QStringView file)
    {
        QTranslator *next = loaded(file);
        if (next == installed)
            return;
        if (installed)
            QCoreApplication::removeTranslator(installed);
        installed = next;
        if (next)
            QCoreApplication::installTranslator(next);
    }

    // None for a file the build did not carry: those texts stay as written.
    QTranslator *loaded(QStringView file)
    {
        if (file.isEmpty())
            return nullptr;
        const QString name = file.toString();
        if (const auto found = m_loaded.constFind(name); found != m_loaded.cend())
            return *found;
        auto *translator = new QTranslator(this);
        // Stored uncompressed, the file is read in place.
        if (!translator->load(name, u":/i18n"_s)) {
            delete translator;
            translator = nullptr;
        }
        m_loaded.insert(name, translator);
        return translator;
    }

    QHash<QString, QTranslator *> m_loaded;
    QTranslator *m_qt = nullptr;
    QTranslator *m_ours = nullptr;
};

} // namespace

void useEditionLanguage(content::Edition edition)
{
    // Kept by the application, which takes them down with it.
    static QPointer<Translators> translators;
    if (!translators)
        translators = new Translators(QCoreApplication::instance());
    translators->use(languageOf(edition));
}

QStringList editionFace(content::Edition edition)
{
    const EditionLanguage &language = languageOf(edition);
#ifdef Q_OS_WIN
    // Windows names a font in the language of its interface: Chinese on a Chinese
    // system, English elsewhere.
    if (language.windowsFace.isEmpty())
        return {};
    return { language.windowsFace.toString(), language.windowsFaceInEnglish.toString(),
        DefinitionFace.toString() };
#else
    if (language.linuxFace.isEmpty())
        return {};
    return { language.linuxFace.toString(), DefinitionFace.toString() };
#endif
}

void showEditionFace(QWidget *widget, content::Edition edition)
{
    // The sizes come from the window's style sheet; the widget's own sheet names only the
    // family, and style sheets merge property by property.
    QStringList families = editionFace(edition);
    for (QString &family : families)
        family = u'"' + family + u'"';
    const QString sheet
        = families.isEmpty() ? QString() : u"font-family: %1;"_s.arg(families.join(u", "_s));
    if (widget->styleSheet() == sheet)
        return;

    // A new style takes from a view's viewport the background it fills itself (Unit1.cpp),
    // and a new font sets a text view's document back to the view's size.
    auto *area = qobject_cast<QAbstractScrollArea *>(widget);
    const bool fills = area && area->viewport()->autoFillBackground();
    auto *view = qobject_cast<QPlainTextEdit *>(widget);
    const int zoomed = view ? view->document()->defaultFont().pixelSize() : -1;
    widget->setStyleSheet(sheet);
    if (area)
        area->viewport()->setAutoFillBackground(fills);
    if (view && zoomed > 0 && view->document()->defaultFont().pixelSize() != zoomed) {
        QFont font = view->document()->defaultFont();
        font.setPixelSize(zoomed);
        view->document()->setDefaultFont(font);
    }
}

} // namespace shell
