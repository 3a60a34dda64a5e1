// SPDX-License-Identifier: MIT
#include "runtime/Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QResource>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Aliases and substitution names are looked up without regard to case, as
// device family names are.
QString key(QString const& name)
{
    return name.trimmed().toCaseFolded();
}

struct Waiting {
    QString resource;
    QString alias;
};

struct Registry {
    QHash<QString, QString> families;      // alias key -> loaded family
    QList<Waiting> waiting;                // faces registered on need, not loaded yet
    QHash<QString, QString> substitutions; // name key -> alias
    QHash<QString, QString> loaded;        // resource -> loaded family, so a file loads once
    QString fallback;                      // alias
    QStringList letterFallbacks;           // aliases
    QString firstFamily;                   // the first face loaded, while no fallback is set
};

Registry& registry()
{
    static Registry r;
    return r;
}

// Loads the faces waiting under an alias key, in the order they came, so
// that the first still names the family. Returns whether there were any.
bool loadWaiting(QString const& k)
{
    auto& r = registry();
    QList<Waiting> due;
    r.waiting.removeIf([&](Waiting const& w) {
        if (key(w.alias) != k)
            return false;
        due.append(w);
        return true;
    });
    for (Waiting const& w : due)
        Fonts::registerEmbedded(w.resource, w.alias);
    return !due.isEmpty();
}

enum class Load {
    OnNeed,
    LoadedOnly,
};

// The family of an alias, following substitutions; empty when unknown.
QString lookUp(QString const& alias, Load load = Load::OnNeed)
{
    auto const& r = registry();
    QString k = key(alias);
    // A chain of substitutions is short; the bound only guards against a
    // name that was made to stand in for itself.
    for (int hops = 0; hops < 8; ++hops) {
        if (load == Load::OnNeed && !r.waiting.isEmpty())
            loadWaiting(k);
        if (auto it = r.families.constFind(k); it != r.families.constEnd())
            return *it;
        auto sub = r.substitutions.constFind(k);
        if (sub == r.substitutions.constEnd())
            return {};
        k = key(*sub);
    }
    return {};
}

QString fallbackFamily()
{
    auto const& r = registry();
    if (QString f = lookUp(r.fallback); !f.isEmpty())
        return f;
    // Without a fallback, any carried face is better than a device font.
    return r.firstFamily;
}

}

bool Fonts::registerEmbedded(QString const& resource, QString const& alias)
{
    auto& r = registry();
    QString family = r.loaded.value(resource);
    if (family.isEmpty()) {
        // A font stored uncompressed is handed over where it lies in the
        // binary: Qt would otherwise read a copy of it into memory, and the
        // emoji alone are megabytes.
        QResource const stored(resource);
        int const id = stored.isValid() && stored.compressionAlgorithm() == QResource::NoCompression && stored.data()
            ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(reinterpret_cast<char const*>(stored.data()), stored.size()))
            : QFontDatabase::addApplicationFont(resource);
        if (id < 0)
            return false;
        QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            return false;
        family = families.first();
        r.loaded.insert(resource, family);
    }
    // The regular and bold files of one face register under one alias; the
    // first to arrive names the family, and weights pick the file.
    QString k = key(alias);
    if (!r.families.contains(k))
        r.families.insert(k, family);
    if (r.firstFamily.isEmpty())
        r.firstFamily = family;
    return true;
}

void Fonts::registerOnNeed(QString const& resource, QString const& alias)
{
    auto& r = registry();
    if (r.loaded.contains(resource))
        registerEmbedded(resource, alias);
    else
        r.waiting.append({ resource, alias });
}

void Fonts::addSubstitution(QString const& name, QString const& alias)
{
    if (key(name) == key(alias))
        return;
    registry().substitutions.insert(key(name), alias);
}

void Fonts::setFallback(QString const& alias)
{
    registry().fallback = alias;
}

void Fonts::setLetterFallbacks(QStringList const& aliases)
{
    registry().letterFallbacks = aliases;
}

QString Fonts::embeddedFamily(QString const& alias)
{
    QString f = lookUp(alias);
    return f.isEmpty() ? fallbackFamily() : f;
}

QString Fonts::deviceFamily(QString const& name)
{
    // Only families the database lists count: QFontDatabase::hasFamily()
    // would also accept fontconfig's aliases, which stand in another face
    // for the one asked for.
    QString wanted = name.trimmed();
    if (!wanted.isEmpty()) {
        QStringList const families = QFontDatabase::families();
        for (QString const& f : families)
            if (f.compare(wanted, Qt::CaseInsensitive) == 0)
                return f;
    }
    return fallbackFamily();
}

QString Fonts::family(QString const& name, FontSource source)
{
    return source == FontSource::Embedded ? embeddedFamily(name) : deviceFamily(name);
}

QFont Fonts::font(TextFormat const& format, FontSource source)
{
    QFont f;
    QStringList families { family(format.font, source) };
    // Fallbacks still waiting stay out until coverLetters() finds a text
    // that needs them.
    for (QString const& alias : registry().letterFallbacks)
        if (QString const fallback = lookUp(alias, Load::LoadedOnly); !fallback.isEmpty() && !families.contains(fallback))
            families << fallback;
    f.setFamilies(families);
    double size = std::isfinite(format.size) ? std::clamp(format.size, 1.0, 4096.0) : 12.0;
    f.setPixelSize(static_cast<int>(std::lround(size)));
    f.setWeight(format.bold ? QFont::Bold : QFont::Normal);
    f.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing);
    f.setKerning(true);
    // Unhinted outlines keep glyph advances the same at every device scale,
    // so a line breaks at the same word on every screen.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

bool Fonts::coverLetters(QStringView text, TextFormat const& format, FontSource source)
{
    // Printable ASCII is in every face the app uses; spaces and marks
    // without a glyph of their own need no face.
    auto const needsLook = [](char32_t c) {
        return !(c >= 0x20 && c < 0x7f) && QChar::isPrint(c) && !QChar::isSpace(c);
    };
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x7f; }))
        return false;
    auto const& r = registry();
    bool const waiting = std::any_of(r.letterFallbacks.begin(), r.letterFallbacks.end(), [&](QString const& alias) {
        return std::any_of(r.waiting.begin(), r.waiting.end(), [k = key(alias)](Waiting const& w) { return key(w.alias) == k; });
    });
    if (!waiting)
        return false;
    // The face alone, without the fallbacks that the font would try. Kept
    // to the end: a face must not outlive the application object.
    static auto* const faces = new QHash<QString, QRawFont>;
    QString const own = family(format.font, source);
    auto face = faces->find(own);
    if (face == faces->end()) {
        QFont f(own);
        f.setPixelSize(16);
        face = faces->insert(own, QRawFont::fromFont(f));
    }
    QList<uint> const letters = text.toUcs4();
    if (std::none_of(letters.begin(), letters.end(), [&](uint c) { return needsLook(c) && !face->supportsCharacter(c); }))
        return false;
    bool loaded = false;
    for (QString const& alias : QStringList(r.letterFallbacks))
        loaded = loadWaiting(key(alias)) || loaded;
    return loaded;
}

}
