// The book in Simplified or Traditional characters, for this run only: one key
// (Ctrl+Shift+T) steps through the editions the program carries, and the text view's
// context menu offers them by name. The list's entries and the shown text follow, drawn
// in the edition's face, and the texts added to the window and Qt's own speak its
// characters (Localisation.cpp); the window definition's texts stay as defined, and
// nothing is kept.

#include "BookSearchDialog.h"
#include "HandlerErrors.h"
#include "Localisation.h"
#include "ReadTopicText.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QAbstractTextDocumentLayout>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

void TForm1::installEditionSwitch()
{
    // The window opens in the first edition and speaks it, whichever an earlier one showed.
    shell::useEditionLanguage(m_edition);
    m_definitionIntroduction = ui->Memo1->toPlainText();
    m_editions = new QActionGroup(this);
    for (const content::Edition edition : content::AllEditions) {
        QAction *choice = m_editions->addAction(content::editionName(edition));
        choice->setCheckable(true);
        choice->setChecked(edition == m_edition);
        choice->setEnabled(content::hasEdition(edition));
        choice->setData(static_cast<int>(edition));
        connect(choice, &QAction::triggered, this,
            [this, edition] { shell::runHandler([&] { showEdition(edition); }); });
    }

    auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), this);
    connect(key, &QShortcut::activated, this, [this] {
        shell::runHandler([this] {
            const auto editions = content::AllEditions;
            auto at = std::ranges::find(editions, m_edition);
            do {
                at = std::next(at) == editions.end() ? editions.begin() : std::next(at);
            } while (!content::hasEdition(*at));
            showEdition(*at);
        });
    });

    ui->Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->Memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        std::unique_ptr<QMenu> menu(ui->Memo1->createStandardContextMenu(at));
        menu->addSeparator();
        QMenu *script = menu->addMenu(tr("简体 / 繁體"));
        script->setObjectName(u"EditionMenu"_s);
        script->addActions(m_editions->actions());
        menu->exec(ui->Memo1->viewport()->mapToGlobal(at));
    });
}

content::Edition TForm1::edition() const
{
    return m_edition;
}

void TForm1::showEdition(content::Edition edition)
{
    if (edition == m_edition || !content::hasEdition(edition))
        return;
    m_edition = edition;
    shell::useEditionLanguage(edition);
    for (QAction *choice : m_editions->actions())
        choice->setChecked(choice->data().toInt() == static_cast<int>(edition));

    const QStringList entries = content::editionEntries(edition);
    for (int row = 0; row < ui->ListBox1->count(); ++row)
        ui->ListBox1->item(row)->setText(entries.at(row));

    // The same text in other characters has the same paragraphs: the reader keeps the
    // place, the paragraph at the top of the view and where in it.
    const QTextCursor top = ui->Memo1->cursorForPosition(QPoint(0, 0));
    const int paragraph = top.blockNumber();
    const int column = top.positionInBlock();
    // The new face before the new text, which is then laid out once.
    shell::showEditionFace(ui->ListBox1, edition);
    shell::showEditionFace(ui->Memo1, edition);
    if (selectedTopic() >= 0) {
        ListBox1Click();
    } else {
        const QString introduction = content::editionIntroduction(edition);
        ui->Memo1->setPlainText(introduction.isEmpty() ? m_definitionIntroduction : introduction);
    }
    const QTextBlock block = ui->Memo1->document()->findBlockByNumber(paragraph);
    if (block.isValid()) {
        const int inBlock = std::min(column, block.length() - 1);
        QTextCursor place(block);
        place.setPosition(block.position() + inBlock);
        ui->Memo1->setTextCursor(place);
        // The view scrolls by lines: the place's line becomes the view's top line. Only its
        // paragraph needs laying out to know which of its lines that is.
        ui->Memo1->document()->documentLayout()->blockBoundingRect(block);
        const QTextLine line = block.layout()->lineForTextPosition(inBlock);
        ui->Memo1->verticalScrollBar()->setValue(block.firstLineNumber()
                                                 + (line.isValid() ? line.lineNumber() : 0));
    }

    if (m_bookSearch)
        m_bookSearch->setEdition(edition);
}
