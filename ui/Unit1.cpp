#include "Unit1.h"

#include "HandlerErrors.h"
#include "ReadTopicText.h"
#include "SiteHost.h"
#include "TopicTable.h"
#include "ui_Unit1.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabBar>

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

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    completeDefinition();
    connectHandlers();
    installReadingAids();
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
    if (const QScreen *desktop = QGuiApplication::primaryScreen())
        move(desktop->availableGeometry().center() - rect().center());

    for (const QStringView entry : content::TopicEntries)
        ui->ListBox1->addItem(entry.toString());

    const QString host = QString::fromLatin1(SiteHost);
    ui->Label2->setText(u"晴川书屋 "_s + host);
    ui->Label4->setText(
        u"百度搜索无耻封杀降权 "_s + host + u" 请使用其他搜索引擎查询本站更多的实用信息。"_s);

    auto *notice = new QLabel(
        u"本书内容仅供参考，不能代替医生的诊断和治疗；身体不适，请及时就医。"_s, ui->StatusBar1);
    notice->setObjectName(u"StatusNotice"_s);
    notice->setAccessibleName(u"提示"_s);
    ui->StatusBar1->addWidget(notice, 1);
    ui->StatusBar1->setFocusPolicy(Qt::NoFocus);

    // The page control takes focus on its row of tabs, which must lead on to the list.
    if (auto *tabs = ui->PageControl1->findChild<QTabBar *>()) {
        setTabOrder(tabs, ui->ListBox1);
        setTabOrder(ui->ListBox1, ui->Memo1);
    }
    ui->Button1->setFocus();

    // The skin paints the list and the text on solid backgrounds of their own; filled by
    // the views themselves, a new topic repaints only the views, not the page beneath.
    ensurePolished();
    ui->ListBox1->viewport()->setAutoFillBackground(true);
    ui->Memo1->viewport()->setAutoFillBackground(true);
}

TForm1::~TForm1() = default;

void TForm1::connectHandlers()
{
    bind(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    bind(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    bind(ui->Label1, &LinkLabel::clicked, this, &TForm1::Label1Click);
    bind(ui->Label3, &LinkLabel::clicked, this, &TForm1::Label3Click);
    // Only a change of the selection is a choice: focus alone makes an entry current but
    // selects nothing, and code that selects blocks the list's signals.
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

int TForm1::selectedTopic() const
{
    const QList<QListWidgetItem *> selected = ui->ListBox1->selectedItems();
    return selected.isEmpty() ? -1 : ui->ListBox1->row(selected.first());
}

void TForm1::ListBox1Click()
{
    const QString text = content::ReadTopicText(selectedTopic());
    ui->Memo1->setPlainText(text);
}
