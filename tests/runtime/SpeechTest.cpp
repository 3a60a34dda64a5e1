// SPDX-License-Identifier: MIT
// The language a text is read in, and speech where no engine answers.
#include "runtime/QtSpeech.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

using namespace rt;

TEST(SpeechTest, TheLanguageComesFromTheTextsScriptElseTheAppsLocale)
{
    struct Case {
        char const* text;
        QLocale app;
        QLocale::Language language;
    };
    Case const cases[] = {
        { "Once upon a time", QLocale(QLocale::French, QLocale::France), QLocale::French },
        { "Once upon a time", QLocale::c(), QLocale::English },
        { "Once upon a time", QLocale(QLocale::Russian), QLocale::English },
        { "Жила-была собака", QLocale(QLocale::English), QLocale::Russian },
        { "Жил-був пес", QLocale(QLocale::Ukrainian), QLocale::Ukrainian },
        { "Μια φορά κι έναν καιρό", QLocale::c(), QLocale::Greek },
        { "كان يا ما كان", QLocale(QLocale::English), QLocale::Arabic },
        { "היה היה", QLocale(QLocale::English), QLocale::Hebrew },
        { "むかしむかし、犬がいました", QLocale(QLocale::English), QLocale::Japanese },
        { "从前有一只狗", QLocale(QLocale::English), QLocale::Chinese },
        { "옛날 옛적에", QLocale(QLocale::English), QLocale::Korean },
        // Mostly Cyrillic, with a name in Latin letters.
        { "Собака по имени Rex гуляла", QLocale(QLocale::German), QLocale::Russian },
        // No letters: the app's own, English where it names none.
        { "1, 2, 3!", QLocale(QLocale::German), QLocale::German },
        { "", QLocale::c(), QLocale::English },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Speech::localeFor(QString::fromUtf8(c.text), c.app).language(), c.language);
    }
}

TEST(SpeechTest, WithoutAnEngineNothingIsReadAndNothingWaits)
{
    // An engine that is not installed: the text is found unreadable on the
    // speech thread, and the end does not wait for it.
    auto speech = std::make_unique<QtSpeech>(QStringLiteral("no-such-engine"));
    EXPECT_FALSE(speech->isSpeaking());
    speech->say(QStringLiteral("Hello"), QLocale(QLocale::English));
    QDeadlineTimer const deadline(30000);
    while (speech->isSpeaking() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_FALSE(speech->isSpeaking());
    speech->stop();
    speech->say(QStringLiteral("   "), QLocale(QLocale::English));
    EXPECT_FALSE(speech->isSpeaking());
    speech.reset();

    // Stopped before it was ever used, and ended at once.
    QtSpeech unused;
    unused.stop();
    EXPECT_FALSE(unused.isSpeaking());
}

// Run by tests/e2e/window/speech.sh, with a speech server of its own
// (SPEECHD_ADDRESS): a text read through the real engine ends by itself,
// and a stop ends a long one.
TEST(SpeechTest, DISABLED_ThroughTheSpeechServerATextIsReadAndAStopEndsIt)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("SPEECHD_ADDRESS"));
    QtSpeech speech(QStringLiteral("speechd"));
    auto waitWhileSpeaking = [&](int ms) {
        QDeadlineTimer const deadline(ms);
        while (speech.isSpeaking() && !deadline.hasExpired())
            QThread::msleep(10);
        return !speech.isSpeaking();
    };
    speech.say(QStringLiteral("Hello."), QLocale(QLocale::English));
    EXPECT_TRUE(speech.isSpeaking());
    EXPECT_TRUE(waitWhileSpeaking(20000));
    QString long_;
    for (int i = 0; i < 200; ++i)
        long_ += QStringLiteral("Once upon a time there was a dog who loved to walk. ");
    speech.say(long_, QLocale(QLocale::English));
    EXPECT_TRUE(speech.isSpeaking());
    speech.stop();
    EXPECT_FALSE(speech.isSpeaking());
    // Read again after the stop: the end of the stopped text is not this one's.
    speech.say(QStringLiteral("Goodbye."), QLocale(QLocale::Russian));
    EXPECT_TRUE(speech.isSpeaking());
    EXPECT_TRUE(waitWhileSpeaking(20000));
}
