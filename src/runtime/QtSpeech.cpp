// SPDX-License-Identifier: MIT
#include "runtime/QtSpeech.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTextToSpeech>
#include <QThread>

namespace rt {

// Lives on the speech thread, with the engine it makes there on first use.
class QtSpeech::Worker final : public QObject {
public:
    Worker(QString engine, std::shared_ptr<std::atomic<std::uint64_t>> reading)
        : m_engine(std::move(engine))
        , m_reading(std::move(reading))
    {
    }

    void say(std::uint64_t number, QString const& text, QLocale const& locale)
    {
        QTextToSpeech* tts = engine();
        if (!tts || tts->state() == QTextToSpeech::Error) {
            done(number);
            return;
        }
        m_number = number;
        m_begun = false;
        useLocale(*tts, locale);
        tts->say(text);
        // An engine that cannot read it says so at once, or never starts.
        if (tts->state() == QTextToSpeech::Error)
            done(number);
    }

    void stop()
    {
        if (m_tts)
            m_tts->stop(QTextToSpeech::BoundaryHint::Immediate);
    }

private:
    QTextToSpeech* engine()
    {
        if (m_tried)
            return m_tts;
        m_tried = true;
        if (QTextToSpeech::availableEngines().isEmpty())
            return nullptr;
        m_tts = m_engine.isEmpty() ? new QTextToSpeech(this) : new QTextToSpeech(m_engine, this);
        QObject::connect(m_tts, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State s) {
            // The end of what was stopped before this text began is no
            // end of this one.
            if (s == QTextToSpeech::Speaking)
                m_begun = true;
            else if (s == QTextToSpeech::Error || (s == QTextToSpeech::Ready && m_begun))
                done(m_number);
        });
        return m_tts;
    }

    // A voice of the text's language, of its country where there is one.
    static void useLocale(QTextToSpeech& tts, QLocale const& locale)
    {
        QLocale chosen;
        bool found = false;
        for (QLocale const& l : tts.availableLocales()) {
            if (l.language() != locale.language())
                continue;
            if (!found || l.territory() == locale.territory()) {
                chosen = l;
                found = true;
            }
        }
        if (found && tts.locale() != chosen)
            tts.setLocale(chosen);
    }

    void done(std::uint64_t number)
    {
        std::uint64_t expected = number;
        m_reading->compare_exchange_strong(expected, 0);
    }

    QString m_engine;
    std::shared_ptr<std::atomic<std::uint64_t>> m_reading;
    QTextToSpeech* m_tts { nullptr };
    bool m_tried { false };
    std::uint64_t m_number { 0 };
    bool m_begun { false };
};

QtSpeech::QtSpeech(QString engine)
    : m_engine(std::move(engine))
{
}

QtSpeech::~QtSpeech()
{
    if (!m_thread)
        return;
    Worker* worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker] {
        delete worker;
        QThread::currentThread()->quit();
    });
    if (!m_thread->wait(QDeadlineTimer(EndWaitMs))) {
        // An engine stuck on a speech server that never answers: the
        // thread ends with the process, and a running thread must not be
        // destroyed.
        (void)m_thread.release();
    }
}

void QtSpeech::start()
{
    if (m_thread)
        return;
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName(QStringLiteral("speech"));
    m_worker = new Worker(m_engine, m_reading);
    m_worker->moveToThread(m_thread.get());
    m_thread->start(QThread::LowPriority);
}

void QtSpeech::say(QString const& text, QLocale const& locale)
{
    if (text.trimmed().isEmpty())
        return;
    start();
    std::uint64_t const number = ++m_asked;
    m_reading->store(number);
    Worker* worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, number, text, locale] { worker->say(number, text, locale); });
}

void QtSpeech::stop()
{
    m_reading->store(0);
    if (!m_thread)
        return;
    Worker* worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker] { worker->stop(); });
}

bool QtSpeech::isSpeaking() const
{
    return m_reading->load() != 0;
}

}
