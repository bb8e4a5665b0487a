#include "ReadAloud.h"

#include "HandlerErrors.h"
#include "ReadingAids.h"
#include "SpokenForms.h"
#include "TopicMemo.h"
#include "Unit1.h"
#include "ViewLines.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>

#include <utility>

#ifdef QYDB_SPEECH
#include <QTextToSpeech>
#include <QVoice>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// Apart from the find bar's yellows: the sentence is where the voice is, not a match.
const QColor ReadingColour(0xCC, 0xE4, 0xF6);

[[maybe_unused]] double rateOf(ReadAloud::Pace pace)
{
    switch (pace) {
    case ReadAloud::Pace::Slower:
        return -0.3;
    case ReadAloud::Pace::Faster:
        return 0.3;
    case ReadAloud::Pace::Usual:
        break;
    }
    return 0.0;
}

#ifdef QYDB_SPEECH

enum class Speech { Other, Mandarin, Cantonese };

// What a voice speaks, from its locale or, where the speech service knows no locale for it
// (espeak-ng's Mandarin is "cmn", which Qt does not map), from its name.
Speech speechOf(const QLocale &locale, const QString &name)
{
    if (locale.language() == QLocale::Cantonese
        || name.contains(u"Cantonese"_s, Qt::CaseInsensitive))
        return Speech::Cantonese;
    // Windows names its Chinese voices by place, and Hong Kong's speak Cantonese.
    if (locale.language() == QLocale::Chinese)
        return locale.territory() == QLocale::HongKong ? Speech::Cantonese : Speech::Mandarin;
    if (name.contains(u"Mandarin"_s, Qt::CaseInsensitive)
        || name.startsWith(u"Chinese"_s, Qt::CaseInsensitive))
        return Speech::Mandarin;
    return Speech::Other;
}

// How well a voice suits the edition's readers; 0: not at all. Hong Kong's readers hear
// Cantonese where there is a Cantonese voice, and Mandarin rather than nothing.
int suitability(const QLocale &locale, const QString &name, content::Edition edition)
{
    const Speech speech = speechOf(locale, name);
    if (speech == Speech::Other)
        return 0;
    if (edition == content::Edition::HongKong)
        return speech == Speech::Cantonese ? 3 : 1;
    if (speech == Speech::Cantonese)
        return 0;
    const QLocale::Territory home
        = edition == content::Edition::Taiwan ? QLocale::Taiwan : QLocale::China;
    return locale.territory() == home ? 3 : 2;
}

#endif

} // namespace

ReadAloud::ReadAloud(TForm1 *form)
    : QObject(form)
    , m_form(form)
{
    aids::bindKey(form, QKeySequence(Qt::Key_F8), [this] { startOrPause(); });
    m_stopKey = aids::bindKey(form, QKeySequence(Qt::Key_Escape), [this] { stop(); });
    m_stopKey->setEnabled(false);

    connect(form->textView(), &TopicMemo::contextMenuOpening, this, &ReadAloud::addToMenu);
    // What is read is the text shown: another topic or edition ends it.
    connect(form, &TForm1::topicShown, this, &ReadAloud::stop);
    connect(form, &TForm1::editionChanged, this, [this] {
        stop();
        m_voiceEdition.reset();
    });
    connect(form, &TForm1::closing, this, &ReadAloud::stop);
}

// The window's views are gone by now; only the voice is left to silence.
ReadAloud::~ReadAloud()
{
#ifdef QYDB_SPEECH
    if (m_speech && m_state != State::Idle)
        m_speech->stop();
#endif
}

ReadAloud::State ReadAloud::state() const
{
    return m_state;
}

void ReadAloud::startOrPause()
{
    switch (m_state) {
    case State::Idle:
        start();
        break;
    // A pause ends the sentence, which is read again from its start when the reader goes
    // on: the speech service cannot go on from the middle of one (its pause is a stop
    // there), and a listener follows a sentence heard whole.
    case State::Reading:
        setState(State::Paused);
#ifdef QYDB_SPEECH
        m_speech->stop();
#endif
        break;
    case State::Paused:
        setState(State::Reading);
        readNext();
        break;
    }
}

void ReadAloud::stop()
{
    if (m_state == State::Idle)
        return;
    setState(State::Idle);
    m_sentences.clear();
#ifdef QYDB_SPEECH
    m_speech->stop();
#endif
    viewlines::setHighlights(m_form->textView(), viewlines::Layer::Reading, {});
}

void ReadAloud::setPace(Pace pace)
{
    m_pace = pace;
#ifdef QYDB_SPEECH
    if (m_speech)
        m_speech->setRate(rateOf(pace));
#endif
}

QString ReadAloud::voiceName() const
{
#ifdef QYDB_SPEECH
    if (m_speech && m_voiceFound)
        return m_speech->voice().name();
#endif
    return {};
}

void ReadAloud::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    m_stopKey->setEnabled(state != State::Idle);
    emit stateChanged(state);
}

// From the caret to the topic's end, or the selection alone; from the top when nothing
// follows the caret.
void ReadAloud::start()
{
    if (!haveVoice())
        return;
    TopicMemo *view = m_form->textView();
    const QString text = view->toPlainText();
    const QTextCursor caret = view->textCursor();
    const content::Edition edition = m_form->edition();
    QList<content::SpokenSentence> sentences = caret.hasSelection()
        ? content::spokenSentences(text, caret.selectionStart(), caret.selectionEnd(), edition)
        : content::spokenSentences(text, caret.position(), text.size(), edition);
    if (sentences.isEmpty() && !caret.hasSelection())
        sentences = content::spokenSentences(text, 0, text.size(), edition);
    if (sentences.isEmpty())
        return;

    m_sentences.clear();
    for (const content::SpokenSentence &sentence : sentences) {
        QTextCursor written(view->document());
        written.setPosition(static_cast<int>(sentence.from));
        written.setPosition(static_cast<int>(sentence.to), QTextCursor::KeepAnchor);
        m_sentences.append({ written, sentence.spoken });
    }
    m_next = 0;
    setState(State::Reading);
    readNext();
}

void ReadAloud::readNext()
{
    // A sentence the reader has typed away while it waited is skipped.
    while (m_next < m_sentences.size() && !m_sentences[m_next].written.hasSelection())
        ++m_next;
    if (m_next >= m_sentences.size()) {
        stop();
        return;
    }
    const Sentence &sentence = m_sentences[m_next];
    showSentence(sentence.written);
    m_sentenceBegun = false;
    emit sentenceStarted(sentence.written.selectionStart(), sentence.written.selectionEnd());
#ifdef QYDB_SPEECH
    m_speech->say(sentence.spoken);
#endif
}

// The sentence highlighted, and scrolled to near the top of the view when any of it is out
// of sight, so that the reader sees what comes next.
void ReadAloud::showSentence(const QTextCursor &sentence)
{
    TopicMemo *view = m_form->textView();
    QTextEdit::ExtraSelection highlight;
    highlight.cursor = sentence;
    highlight.format.setBackground(ReadingColour);
    viewlines::setHighlights(view, viewlines::Layer::Reading, { highlight });
    const int visible = viewlines::visibleHeight(view);
    const QRect lines = viewlines::selectionLines(view, sentence);
    if (lines.top() < 0 || lines.bottom() >= visible)
        viewlines::scrollTo(view, sentence, visible, viewlines::Placement::NearTop);
}

void ReadAloud::addToMenu(QMenu *menu)
{
    menu->addSeparator();
    const auto add = [this, menu](const QString &text, QKeyCombination key, const QString &name,
                         auto handler) {
        QAction *action
            = menu->addAction(text + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText));
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [handler] { shell::runHandler(handler); });
    };
    switch (m_state) {
    case State::Idle:
        add(tr("朗读"), Qt::Key_F8, u"ReadAloudStart"_s, [this] { startOrPause(); });
        break;
    case State::Reading:
        add(tr("暂停"), Qt::Key_F8, u"ReadAloudPause"_s, [this] { startOrPause(); });
        add(tr("停止"), Qt::Key_Escape, u"ReadAloudStop"_s, [this] { stop(); });
        break;
    case State::Paused:
        add(tr("继续"), Qt::Key_F8, u"ReadAloudResume"_s, [this] { startOrPause(); });
        add(tr("停止"), Qt::Key_Escape, u"ReadAloudStop"_s, [this] { stop(); });
        break;
    }

    QMenu *paces = menu->addMenu(tr("语速"));
    paces->setObjectName(u"ReadAloudPace"_s);
    auto *group = new QActionGroup(paces);
    for (const auto &[pace, name] : { std::pair { Pace::Slower, tr("较慢") },
             std::pair { Pace::Usual, tr("正常") }, std::pair { Pace::Faster, tr("较快") } }) {
        QAction *choice = group->addAction(name);
        choice->setCheckable(true);
        choice->setChecked(pace == m_pace);
        connect(choice, &QAction::triggered, this, [this, pace] { setPace(pace); });
        paces->addAction(choice);
    }
}

// Made when first asked for: the speech service may take a moment to start, and a reader
// who never listens does not wait for it.
bool ReadAloud::haveVoice()
{
#ifdef QYDB_SPEECH
    const content::Edition edition = m_form->edition();
    if (!m_engineTried) {
        m_engineTried = true;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        for (const QString &engine : QTextToSpeech::availableEngines()) {
            auto *speech = new QTextToSpeech(engine, this);
            if (speech->state() != QTextToSpeech::Error) {
                m_speech = speech;
                if (chooseVoice(edition))
                    break;
            }
            m_speech = nullptr;
            delete speech;
        }
        QGuiApplication::restoreOverrideCursor();
        if (m_speech) {
            m_speech->setRate(rateOf(m_pace));
            connect(m_speech, &QTextToSpeech::stateChanged, this,
                [this](QTextToSpeech::State state) { engineState(state); });
        }
    } else if (m_speech && m_voiceEdition != edition) {
        chooseVoice(edition);
    }
    if (m_speech && m_voiceFound)
        return true;
    m_form->showNotice(m_engineFound
            ?
#ifdef Q_OS_WIN
            tr("无法朗读：没有找到中文语音。请在 Windows 设置的“时间和语言 > 语音”中添加中文语音。")
#else
            tr("无法朗读：没有找到中文语音。请安装：sudo apt install speech-dispatcher espeak-ng")
#endif
            :
#ifdef Q_OS_WIN
            tr("无法朗读：没有找到语音引擎。请在 Windows 设置的“时间和语言 > 语音”中添加中文语音。")
#else
            tr("无法朗读：没有找到语音引擎。请安装：sudo apt install qt6-speech-speechd-plugin "
               "speech-dispatcher espeak-ng")
#endif
    );
#else
    m_form->showNotice(tr("无法朗读：这个版本没有朗读功能。"));
#endif
    return false;
}

#ifdef QYDB_SPEECH

// The voice that suits the edition best, of those the engine has for Chinese.
bool ReadAloud::chooseVoice(content::Edition edition)
{
    m_engineFound = true;
    m_voiceEdition = edition;
    QLocale bestLocale;
    QVoice bestVoice;
    int best = 0;
    for (const QLocale &locale : m_speech->availableLocales()) {
        // Each locale opened asks the service for its voices: only those that may hold a
        // Chinese one are opened.
        const QLocale::Language language = locale.language();
        if (language != QLocale::Chinese && language != QLocale::Cantonese && language != QLocale::C
            && language != QLocale::AnyLanguage)
            continue;
        m_speech->setLocale(locale);
        for (const QVoice &voice : m_speech->availableVoices()) {
            const int fit = suitability(locale, voice.name(), edition);
            if (fit > best) {
                best = fit;
                bestLocale = locale;
                bestVoice = voice;
            }
        }
    }
    m_voiceFound = best > 0;
    if (m_voiceFound) {
        m_speech->setLocale(bestLocale);
        m_speech->setVoice(bestVoice);
    }
    return m_voiceFound;
}

// The engine says when a sentence begins and ends; the next follows the end of the last.
void ReadAloud::engineState(int engineState)
{
    switch (static_cast<QTextToSpeech::State>(engineState)) {
    case QTextToSpeech::Speaking:
        m_sentenceBegun = true;
        break;
    case QTextToSpeech::Ready:
        if (m_state == State::Reading && std::exchange(m_sentenceBegun, false)) {
            ++m_next;
            readNext();
        }
        break;
    case QTextToSpeech::Error:
        if (m_state != State::Idle) {
            stop();
            m_form->showNotice(tr("朗读中断：语音服务出了错。"));
        }
        break;
    case QTextToSpeech::Paused:
        break;
    }
}

#endif

#include "moc_ReadAloud.cpp"
