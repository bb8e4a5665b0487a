#pragma once

#include "Editions.h"

#include <QStringView>
#include <QWidget>

#include <memory>

namespace Ui {
class TForm1;
}
class QLabel;
class QListWidget;
class QScreen;
class ScreenFit;
class QTimer;
class TopicMemo;

// The reader's only window. Its components come from the window definition (Unit1.ui)
// and keep the definition's names; behaviour lives in the handlers below, each entered
// through runHandler so that an error it lets pass reaches the default error display.
//
//   FormCreate      sets the product code and the caption, once, before the first show
//   Button1Click    closes the window, which ends the program
//   ListBox1Click   shows the chosen topic's text from its top
//   Button2Click, Label1Click, Label3Click
//                   open the publisher's pages (WebLinks.cpp)
//
// What a reader asks for beyond the definition (find, book search, zoom, the Traditional
// editions, reading aloud) are the reading aids (ReadingAids.h), each a class of its own
// that works through the few members below the handlers.

inline constexpr QStringView SoftName = u"青柚读本";

// The product code, empty until the window's creation handler sets it.
extern QString SoftID;

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate();
    void Button1Click();
    void ListBox1Click();
    void Button2Click();
    void Label1Click();
    void Label3Click();

    // For the reading aids: the views they work on, the list's choice, the page of text.
    TopicMemo *textView() const;
    QListWidget *topicList() const;
    int selectedTopic() const;
    void showTextPage();

    // The edition ListBox1Click reads topics from, Simplified until an aid sets another.
    content::Edition edition() const;
    void setEdition(content::Edition edition);

    // A line the reader should see now, shown in the status bar in place of the caution
    // for a while; the caution comes back after it, or when the reader chooses a topic.
    void showNotice(const QString &text);
    QLabel *notice() const;

signals:
    // ListBox1Click has put a topic's text into the view.
    void topicShown();
    void editionChanged(content::Edition edition);
    // The window is closing, and what belongs to it goes with it.
    void closing();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void completeDefinition();
    void orderTabs();
    void retranslate();
    void showCaution();
    void warnWithoutChineseFont();
    // Fits the window to the desktop unless it has just been fitted, and centres it there.
    void placeOnDesktop(const QScreen *desktop, bool fitted = false);
    void connectHandlers();

    std::unique_ptr<Ui::TForm1> ui;
    bool m_placedWithFrame = false;
    ScreenFit *m_fit = nullptr;
    content::Edition m_edition = content::Edition::Simplified;
    QTimer *m_noticeShown = nullptr;
};
