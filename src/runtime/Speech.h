// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <memory>

namespace rt {

// Reads a text aloud through the platform's speech. The one installed until
// the app installs its own speaks nothing, so that tests, tools and a
// machine without a speech engine read nothing aloud and nothing else
// happens.
class Speech {
public:
    virtual ~Speech() = default;

    // Starts reading `text` in a voice for the language of `locale` where
    // one is installed (else in the engine's own), in place of what was
    // being read.
    virtual void say(QString const& text, QLocale const& locale) = 0;
    virtual void stop() = 0;
    // Whether a text is being read: from say() until it has been read
    // through, stopped, or found unreadable.
    virtual bool isSpeaking() const = 0;

    // The speech the app uses; set once at start-up (or by a test).
    static Speech& instance();
    static void setInstance(std::shared_ptr<Speech> speech);

    // Installs speech for as long as it lives, then puts back the one it
    // found.
    class Installed {
    public:
        explicit Installed(std::shared_ptr<Speech> speech);
        ~Installed();
        Installed(Installed const&) = delete;
        Installed& operator=(Installed const&) = delete;

    private:
        std::shared_ptr<Speech> m_before;
    };

    // The language to read `text` in, guessed from the script most of its
    // letters are written in: the app's own language where it is written
    // in that script, else the language that script is most written in;
    // the app's own for a text without letters. A locale that names no
    // language (C) reads Latin letters as English.
    static QLocale localeFor(QString const& text, QLocale const& appLocale);
};

}
