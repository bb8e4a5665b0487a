// A topic switch as the reader sees it: the largest topic chosen with a click in the list,
// up to the text view repainted, against the same text set into a bare text view of the
// same size and font and repainted. Each side runs in its own process, because the skin is
// a stylesheet on the whole application and would style the bare view too. The edition
// side switches the largest topic, already shown, from Simplified to Traditional
// characters, which must cost no more than choosing it.
//
//   switch-bench reader|bare|edition [--rounds N] [--size WxH]
//                            the median CPU time of a switch, on the offscreen platform
//   switch-bench --instructions reader|bare|edition ROUNDS [--size WxH]
//                            the same switches, counted by callgrind
//   switch-bench --layout    where the largest topic's entry lies in the window and the
//                            size of the text view, for the checks from outside

#include "EditionSwitch.h"
#include "Editions.h"
#include "HandlerErrors.h"
#include "Instructions.h"
#include "ReadTopicText.h"
#include "Skin.h"
#include "Unit1.h"

#include <QApplication>
#include <QFont>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int LargestTopic = 5;
constexpr int SmallTopic = 0;

// Takes the time the processor spent on this process, so that a busy host does not count.
qint64 cpuNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

class Side
{
public:
    virtual ~Side() = default;
    // Shows the small topic, so that the next switch replaces a text as a user's would.
    virtual void reset() = 0;
    virtual void switchToLargest() = 0;
};

// The program's own window, set up as its entry sets it up, driven through its list.
class ReaderSide : public Side
{
public:
    explicit ReaderSide(QApplication &application)
    {
        QCoreApplication::setApplicationName(SoftName.toString());
        shell::setDefaultErrorDisplay(
            [this](const std::exception &error) { failure = error.what(); });
        shell::applySkin(application);
        form = std::make_unique<TForm1>();
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            throw std::runtime_error("the window was never exposed");
        list = child<QListWidget>("ListBox1");
        memo = child<QPlainTextEdit>("Memo1");
    }

    void reset() override
    {
        click(SmallTopic);
        QCoreApplication::processEvents();
    }

    void switchToLargest() override
    {
        click(LargestTopic);
        memo->viewport()->repaint();
    }

    QPoint entryCentre(int row) const
    {
        return list->viewport()->mapTo(form.get(), list->visualItemRect(list->item(row)).center());
    }

    QSize memoSize() const { return memo->size(); }

protected:
    template <typename T> T *child(const char *name)
    {
        auto *found = form->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            throw std::runtime_error(std::string("the window has no ") + name);
        return found;
    }

    void click(int row)
    {
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        if (failure)
            throw std::runtime_error(
                "choosing topic " + std::to_string(row + 1) + " failed: " + *failure);
        if (list->currentRow() != row)
            throw std::runtime_error("the click did not choose topic " + std::to_string(row + 1));
    }

    std::unique_ptr<TForm1> form;
    QListWidget *list = nullptr;
    QPlainTextEdit *memo = nullptr;
    std::optional<std::string> failure;
};

// The largest topic shown, its edition switched as with Ctrl+Shift+T.
class EditionSide : public ReaderSide
{
public:
    explicit EditionSide(QApplication &application)
        : ReaderSide(application)
    {
        if (!content::hasEdition(content::Edition::Taiwan))
            throw std::runtime_error("built without the Traditional editions");
        click(LargestTopic);
        editions = form->findChild<EditionSwitch *>();
    }

    void reset() override
    {
        editions->showEdition(content::Edition::Simplified);
        QCoreApplication::processEvents();
    }

    void switchToLargest() override
    {
        editions->showEdition(content::Edition::Taiwan);
        memo->viewport()->repaint();
    }

private:
    EditionSwitch *editions = nullptr;
};

// What the toolkit alone costs: the same texts, fonts and size, no skin and no reader.
class BareSide : public Side
{
public:
    explicit BareSide(QSize size)
        : largest(content::ReadTopicText(LargestTopic))
        , small(content::ReadTopicText(SmallTopic))
    {
        QFont::insertSubstitution(u"微软雅黑"_s, u"Noto Sans CJK SC"_s);
        QFont font(u"微软雅黑"_s);
        font.setPixelSize(19);
        edit.setFont(font);
        edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit.setFixedSize(size);
        edit.show();
        if (!QTest::qWaitForWindowExposed(&edit))
            throw std::runtime_error("the text view was never exposed");
    }

    void reset() override
    {
        edit.setPlainText(small);
        QCoreApplication::processEvents();
    }

    void switchToLargest() override
    {
        edit.setPlainText(largest);
        edit.viewport()->repaint();
    }

private:
    const QString largest;
    const QString small;
    QPlainTextEdit edit;
};

struct Options
{
    std::string side;
    int rounds = 30;
    QSize size { 566, 515 };
    bool instructions = false;
    bool layout = false;
};

Options parse(const std::vector<std::string> &arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--layout") {
            options.layout = true;
        } else if (argument == "--instructions" && hasValue) {
            options.instructions = true;
            options.side = arguments[++i];
            if (i + 1 < arguments.size() && arguments[i + 1].find("--") != 0)
                options.rounds = std::stoi(arguments[++i]);
        } else if (argument == "--rounds" && hasValue) {
            options.rounds = std::stoi(arguments[++i]);
        } else if (argument == "--size" && hasValue) {
            int width = 0, height = 0;
            if (std::sscanf(arguments[++i].c_str(), "%dx%d", &width, &height) != 2)
                throw std::runtime_error("--size takes WIDTHxHEIGHT");
            options.size = { width, height };
        } else if (options.side.empty() && argument.find("--") != 0) {
            options.side = argument;
        } else {
            throw std::runtime_error("unknown argument " + argument);
        }
    }
    if (!options.layout && options.side != "reader" && options.side != "bare"
        && options.side != "edition")
        throw std::runtime_error("usage: switch-bench reader|bare|edition [--rounds N] [--size WxH] | "
                                 "--instructions reader|bare|edition ROUNDS [--size WxH] | --layout");
    if (options.rounds < 1)
        throw std::runtime_error("--rounds must be at least 1");
    return options;
}

int run(QApplication &application, const Options &options)
{
    if (options.layout) {
        ReaderSide reader(application);
        const QPoint entry = reader.entryCentre(LargestTopic);
        const QSize memo = reader.memoSize();
        std::printf("entry %d %d\nmemo %dx%d\n", entry.x(), entry.y(), memo.width(), memo.height());
        return 0;
    }

    std::unique_ptr<Side> side;
    if (options.side == "reader")
        side = std::make_unique<ReaderSide>(application);
    else if (options.side == "edition")
        side = std::make_unique<EditionSide>(application);
    else
        side = std::make_unique<BareSide>(options.size);

    // The first switches load glyphs and fill caches that every later switch finds ready.
    for (int warmUp = 0; warmUp < 3; ++warmUp) {
        side->reset();
        side->switchToLargest();
    }

    std::vector<qint64> times;
    for (int round = 0; round < options.rounds; ++round) {
        side->reset();
        if (options.instructions) {
            const CountedSection counted;
            side->switchToLargest();
        } else {
            const qint64 start = cpuNanoseconds();
            side->switchToLargest();
            times.push_back(cpuNanoseconds() - start);
        }
    }
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        std::printf("result switch-%s %lld\n", options.side.c_str(),
            static_cast<long long>(times[times.size() / 2]));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        const Options options = parse({ argv + 1, argv + argc });
        // Qt sees only the program's name, as in the program's own entry.
        int argumentCount = 1;
        char *arguments[] = { argv[0], nullptr };
        QApplication application(argumentCount, arguments);
        return run(application, options);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "switch-bench: %s\n", error.what());
        return 1;
    }
}
