// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Speech.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>

class QObject;
class QThread;

namespace rt {

// Speech through Qt's text-to-speech engines (speech-dispatcher on Debian).
// The engine is made on first use, on a thread of its own: reaching the
// speech server can take a while, or fail, and the screen must not wait for
// it. Where no engine can be had, nothing is read and nothing is said.
class QtSpeech final : public Speech {
public:
    // `engine`: an engine's name, or empty for Qt's default.
    explicit QtSpeech(QString engine = {});
    ~QtSpeech() override;
    QtSpeech(QtSpeech const&) = delete;
    QtSpeech& operator=(QtSpeech const&) = delete;

    void say(QString const& text, QLocale const& locale) override;
    void stop() override;
    bool isSpeaking() const override;

    // How long the end waits for an engine that does not answer.
    static constexpr int EndWaitMs = 2000;

private:
    class Worker;
    void start();

    QString m_engine;
    std::unique_ptr<QThread> m_thread;
    Worker* m_worker { nullptr };
    // The number of the text being read, 0 when none: a text that ends
    // after a newer one was asked for leaves the newer one reading.
    std::shared_ptr<std::atomic<std::uint64_t>> m_reading { std::make_shared<std::atomic<std::uint64_t>>(0) };
    std::uint64_t m_asked { 0 };
};

}
