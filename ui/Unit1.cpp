#include "Unit1.h"

#include "HandlerErrors.h"
#include "ReadTopicText.h"
#include "ReadingAids.h"
#include "ScreenFit.h"
#include "SiteHost.h"
#include "Skin.h"
#include "TopicTable.h"
#include "WindowPlacement.h"
#include "ui_Unit1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

QString SoftID;

namespace {

// Binds a handler to a signal; the handler runs to completion on the interface thread.
template <typename Signal, typename Sender>
void bind(Sender *sender, Signal signal, TForm1 *form, void (TForm1::*handler)())
{
    QObject::connect(
        sender, signal, form, [form, handler] { shell::runHandler([&] { (form->*handler)(); }); });
}

// Where the notice's words start in the status bar, as a status bar's own items start.
constexpr int NoticeIndent = 4;

// Long enough to read a line twice at an older reader's pace.
constexpr int NoticeShownFor = 12'000;

// The About page's labels take at least their defined places and sizes. A longer text (a
// publisher's longer host name) widens them to the right, moving them left only as far as
// the page's edge asks; a text wider than the page wraps.
class LabelsGrowWithText : public QObject
{
public:
    LabelsGrowWithText(QWidget *page, std::initializer_list<QLabel *> labels)
        : QObject(page)
        , m_page(page)
    {
        for (QLabel *label : labels)
            m_labels.append({ label, label->geometry() });
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_page && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void fit() const
    {
        for (const auto &[label, defined] : m_labels) {
            label->setWordWrap(false);
            const int wanted = label->sizeHint().width();
            const int width
                = std::clamp(wanted, defined.width(), std::max(defined.width(), m_page->width()));
            QRect place(std::clamp(defined.left(), 0, std::max(0, m_page->width() - width)),
                defined.top(), width, defined.height());
            if (wanted > width) {
                label->setWordWrap(true);
                place.setHeight(std::max(defined.height(), label->heightForWidth(width)));
            }
            label->setGeometry(place);
        }
    }

    QWidget *m_page;
    QList<std::pair<QLabel *, QRect>> m_labels;
};

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    completeDefinition();
    connectHandlers();
    installReadingAids(this);
    FormCreate();
}

// What the stored definition cannot say by itself: the window's frame, the topic list's
// entries from the book's table of contents, the site's host name on the About page and
// the status bar's notice.
void TForm1::completeDefinition()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(761, 598);

    for (const QStringView entry : content::TopicEntries)
        ui->ListBox1->addItem(entry.toString());

    const QString host = QString::fromLatin1(SiteHost);
    ui->Label2->setText(u"晴川书屋 "_s + host);
    ui->Label4->setText(
        u"百度搜索无耻封杀降权 "_s + host + u" 请使用其他搜索引擎查询本站更多的实用信息。"_s);

    auto *notice = new QLabel(ui->StatusBar1);
    notice->setObjectName(u"StatusNotice"_s);
    // Over the whole bar rather than in its layout, which keeps 5 of the bar's 21 pixels
    // for spacing: so the words show at a size older readers read, and the bar keeps its
    // defined height.
    notice->setGeometry(ui->StatusBar1->rect().adjusted(NoticeIndent, 0, -NoticeIndent, 0));
    ui->StatusBar1->setFocusPolicy(Qt::NoFocus);
    connect(ui->Memo1, &TopicMemo::pasteCut, this, [this](qsizetype, qsizetype kept) {
        showNotice(tr("粘贴的文字太长，只粘贴了开头的 %1 个字。").arg(kept));
    });
    m_noticeShown = new QTimer(this);
    m_noticeShown->setSingleShot(true);
    m_noticeShown->setInterval(NoticeShownFor);
    connect(m_noticeShown, &QTimer::timeout, this, &TForm1::showCaution);
    retranslate();
    new LabelsGrowWithText(ui->TabSheet2, { ui->Label2, ui->Label4 });

    orderTabs();
    ui->Button1->setFocus();
    m_fit = new ScreenFit(this, [this] { orderTabs(); });
    // Fitted anew on its own screen, the window is centred there.
    connect(m_fit, &ScreenFit::refitted, this, [this] {
        if (m_placedWithFrame)
            placeOnDesktop(windowHandle()->screen(), true);
    });

    // The skin paints the list and the text on solid backgrounds of their own; filled by
    // the views themselves, a new topic repaints only the views, not the page beneath.
    ensurePolished();
    ui->ListBox1->viewport()->setAutoFillBackground(true);
    ui->Memo1->viewport()->setAutoFillBackground(true);
}

TForm1::~TForm1() = default;

// The definition's order of keyboard focus. The page control takes focus on its row of
// tabs, which must lead on to the list.
void TForm1::orderTabs()
{
    setTabOrder(ui->Button1, ui->Button2);
    setTabOrder(ui->Button2, ui->PageControl1);
    setTabOrder(ui->PageControl1, ui->ListBox1);
    setTabOrder(ui->ListBox1, ui->Memo1);
    setTabOrder(ui->PageControl1->tabBar(), ui->ListBox1);
    setTabOrder(ui->ListBox1, ui->Memo1);
}

// The texts the window adds to its definition speak in the shown edition's words: the
// notice, and the names screen readers give the controls Qt adds on its own (in English
// otherwise). The definition's own texts stay as defined.
void TForm1::retranslate()
{
    showCaution();
    for (QToolButton *scroll : ui->PageControl1->tabBar()->findChildren<QToolButton *>()) {
        if (scroll->arrowType() == Qt::LeftArrow)
            scroll->setAccessibleName(tr("向左滚动标签"));
        else if (scroll->arrowType() == Qt::RightArrow)
            scroll->setAccessibleName(tr("向右滚动标签"));
    }
}

void TForm1::showCaution()
{
    m_noticeShown->stop();
    notice()->setText(tr("本书内容仅供参考，不能代替医生的诊断和治疗；身体不适，请及时就医。"));
    notice()->setAccessibleDescription(tr("提示"));
    warnWithoutChineseFont();
}

void TForm1::showNotice(const QString &text)
{
    notice()->setText(text);
    m_noticeShown->start();
}

QLabel *TForm1::notice() const
{
    return ui->StatusBar1->findChild<QLabel *>(u"StatusNotice"_s, Qt::FindDirectChildrenOnly);
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Without a font that draws Chinese every character is a box, and nothing would say why.
// The notice says so in words any font can draw.
void TForm1::warnWithoutChineseFont()
{
    if (shell::canDraw(ui->Memo1->font(), ui->Memo1->toPlainText()))
        return;
#ifdef Q_OS_LINUX
    notice()->setText(u"No Chinese font is installed, so the text shows as boxes. Install one: "
                      u"sudo apt install fonts-noto-cjk"_s);
#else
    notice()->setText(u"No Chinese font is installed, so the text shows as boxes. Install a "
                      u"Chinese font."_s);
#endif
}

// Centred on the desktop, frame included, and as large as defined where the desktop has
// room for it (ScreenFit.h). The frame's size is known only once the window manager has
// framed the window, so the first placement assumes none and the window is placed again
// when it first appears. The window's own position (inside the frame) is what is set:
// window managers agree on that one.
void TForm1::placeOnDesktop(const QScreen *desktop, bool fitted)
{
    if (!desktop || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (!fitted)
        m_fit->fit(desktop->availableGeometry(), frame);
    const QPoint corner = placement::centred(size().grownBy(frame), desktop->availableGeometry());
    windowHandle()->setPosition(corner + QPoint(frame.left(), frame.top()));
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous() || m_placedWithFrame)
        return;
    placeOnDesktop(QGuiApplication::primaryScreen());
    windowHandle()->installEventFilter(this);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && !m_placedWithFrame
        && windowHandle()->isExposed()) {
        m_placedWithFrame = true;
        windowHandle()->removeEventFilter(this);
        if (!windowHandle()->frameMargins().isNull())
            placeOnDesktop(QGuiApplication::primaryScreen());
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    emit closing();
    QWidget::closeEvent(event);
}

void TForm1::connectHandlers()
{
    bind(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    bind(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    bind(ui->Label1, &LinkLabel::clicked, this, &TForm1::Label1Click);
    bind(ui->Label3, &LinkLabel::clicked, this, &TForm1::Label3Click);
    // Only a change of the selection is a choice: focus alone makes an entry current but
    // selects nothing.
    bind(ui->ListBox1, &QListWidget::itemSelectionChanged, this, &TForm1::ListBox1Click);
}

void TForm1::FormCreate()
{
    SoftID = u"QingYouDuBen"_s;
    setWindowTitle(SoftName.toString() + ui->Edit_SoftVer->text());
}

void TForm1::Button1Click()
{
    close();
}

TopicMemo *TForm1::textView() const
{
    return ui->Memo1;
}

QListWidget *TForm1::topicList() const
{
    return ui->ListBox1;
}

void TForm1::showTextPage()
{
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);
}

content::Edition TForm1::edition() const
{
    return m_edition;
}

void TForm1::setEdition(content::Edition edition)
{
    if (edition == m_edition)
        return;
    m_edition = edition;
    emit editionChanged(edition);
}

int TForm1::selectedTopic() const
{
    const QList<QListWidgetItem *> selected = ui->ListBox1->selectedItems();
    return selected.isEmpty() ? -1 : ui->ListBox1->row(selected.first());
}

void TForm1::ListBox1Click()
{
    const QString text
        = content::ReadTopicText(selectedTopic(), content::editionResources(m_edition));
    ui->Memo1->setPlainText(text);
    if (m_noticeShown->isActive())
        showCaution();
    emit topicShown();
}

// Each class's moc output is compiled with its own source, which has parsed Qt's widget
// headers already, instead of in one more file that parses them again. The window's
// header-only widgets are compiled here, where the form that uses them is.
#include "moc_LinkLabel.cpp"
#include "moc_TopicListBox.cpp"
#include "moc_TopicMemo.cpp"
#include "moc_Unit1.cpp"
