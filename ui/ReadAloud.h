#pragma once

#include "Editions.h"

#include <QList>
#include <QObject>
#include <QTextCursor>

#include <optional>

class QMenu;
class QShortcut;
class QTextToSpeech;
class TForm1;

// 朗读: the topic read aloud, sentence by sentence, from the caret to the topic's end (or
// the selection alone, when there is one). The sentence being read is highlighted and
// kept in view; the reader's own caret and selection stay where they are. F8 starts,
// pauses and goes on, Esc stops, and the text view's context menu offers the same with
// three paces. A new topic or edition stops the reading.
//
// The voice comes from the desktop's speech service through Qt's speech module: Mandarin
// for 简体 and 繁體（台灣）, Cantonese for 繁體（香港） where the desktop has it. The engine
// is made when first asked for, so start-up does not pay for it; where there is no engine
// or no Chinese voice, the status bar says what to install and nothing else changes.
class ReadAloud : public QObject
{
    Q_OBJECT

public:
    enum class State { Idle, Reading, Paused };
    enum class Pace { Slower, Usual, Faster };

    explicit ReadAloud(TForm1 *form);
    ~ReadAloud() override;

    State state() const;
    // Starts reading; when reading, pauses; when paused, goes on.
    void startOrPause();
    void stop();
    void setPace(Pace pace);
    // The voice chosen for the edition shown, once the engine has been asked for; empty
    // before, and where there is none.
    QString voiceName() const;

signals:
    void stateChanged(ReadAloud::State state);
    // The sentence at [from, to) in the text view is being read and highlighted.
    void sentenceStarted(int from, int to);

private:
    struct Sentence
    {
        QTextCursor written; // follows the text if the reader types while it is read
        QString spoken;
    };

    bool haveVoice();
    bool chooseVoice(content::Edition edition);
    void engineState(int engineState);
    void start();
    void readNext();
    void setState(State state);
    void showSentence(const QTextCursor &sentence);
    void addToMenu(QMenu *menu);

    TForm1 *m_form;
    QShortcut *m_stopKey;
    QTextToSpeech *m_speech = nullptr;
    bool m_engineTried = false;
    bool m_engineFound = false;
    bool m_voiceFound = false;
    std::optional<content::Edition> m_voiceEdition;
    QList<Sentence> m_sentences;
    qsizetype m_next = 0;
    bool m_sentenceBegun = false;
    State m_state = State::Idle;
    Pace m_pace = Pace::Usual;
};
